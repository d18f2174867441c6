# Build settings that hold a shared key: `digits` lowercase hexadecimal
# digits, checked when the build is configured.
#
#   nimbo_require_hex_key(NIMBO_TRACKING_KEY 32)
function(nimbo_require_hex_key setting digits)
    string(LENGTH "${${setting}}" length)
    if(NOT "${${setting}}" MATCHES "^[0-9a-f]+$" OR NOT length EQUAL digits)
        message(FATAL_ERROR "${setting} must be ${digits} lowercase hexadecimal digits")
    endif()
endfunction()
