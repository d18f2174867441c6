.pragma library

// Reads the forecast of a JSON file with XMLHttpRequest, the way a web
// service would be asked, and calls back with (forecast, error): the parsed
// object, or null and a sentence saying what went wrong.
function load(url, done) {
    var request = new XMLHttpRequest()
    request.onreadystatechange = function() {
        if (request.readyState !== XMLHttpRequest.DONE)
            return
        // A local file answers with status 0; a web server with 200.
        if (request.status !== 0 && request.status !== 200) {
            done(null, "The request failed with status " + request.status + ".")
            return
        }
        if (request.responseText === "") {
            done(null, "Nothing came back from " + url + ".")
            return
        }
        var forecast
        try {
            forecast = JSON.parse(request.responseText)
        } catch (error) {
            done(null, "The answer is not JSON: " + error.message)
            return
        }
        if (!forecast || !Array.isArray(forecast.days)) {
            done(null, "The answer holds no list of days.")
            return
        }
        done(forecast, "")
    }
    request.open("GET", url)
    request.send()
}
