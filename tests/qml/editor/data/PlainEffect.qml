import Nimbo 2.0

// An effect with nothing set in QML, so that a definition file sets it all.
ParticleNimbo {
    autoStart: false
}
