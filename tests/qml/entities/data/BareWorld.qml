import Nimbo 2.0

PhysicsWorld { running: false }
