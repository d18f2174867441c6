import QtQuick 2.5
import Nimbo 2.0

// The launcher's catalogue: finds the samples on disk and holds the home entry
// and the four category lists that the menu and the pages show. Entries are
// bound to exampleAndDemoPath and imagePath, so they follow once the samples
// folder is known.
Item {
    id: root

    property bool runFromNimboSDK: false
    property string absolutePathOfDemos
    property string basePathNoScheme
    property url imagePath: "../assets/img/"
    property url exampleAndDemoPath

    // Short ids usable in game:// links, each naming the position of an entry.
    property var shortIds: ({
        "raincatcher": positionOf(rainCatcher),
        "brickbreaker": positionOf(brickBreaker),
        "physics": positionOf(physicsShapesExamples),
        "joints": positionOf(jointExamples),
        "tasklist": positionOf(taskList),
        "notes": positionOf(notes),
        "habits": positionOf(habitTracker),
        "chat": positionOf(chat),
        "rockblaster": positionOf(rockBlaster),
        "entities": positionOf(entityExamples),
        "particles": positionOf(particleExamples)
    })

    // A new demo or example group is an entry below, named in its category's
    // list here; positions, menu, home tiles and ids follow from these lists.
    property var homeData: [homeEntry]
    property var demoData: [rainCatcher, brickBreaker, rockBlaster, balloonPop, towerStack, pong, snake, chopper, memory,
                            moleMayhem, skyHopper, fruitSlicer, parking, meadowDash, match3, towerDefence, pinball,
                            fourInARow, gravityWell, towerToppler, nebulaStrike, slingSiege, pebblePeaks, circuitRush]
    property var exampleData: [scalingExamples, storageExamples, physicsShapesExamples, jointExamples, rayCastExamples,
                               entityExamples, particleExamples, spriteExamples, movementExamples,
                               levelsAndScenesExamples, soundPathsCameraExamples]
    property var appdemosData: [taskList, notes, habitTracker, chat, photoViewer, recipeBox]
    property var appExampleData: [themeExamples, navigationExamples, listExamples, appStorageExamples, nativeDialogExamples,
                                  networkExamples]

    // The categories in navigation order: positions count the entries from 0,
    // one category after the other, and "offset" is the position of a
    // category's first entry. "section" names the home entry's text about it.
    readonly property var categories: _numbered([
        { "name": "Game Demos", "section": "demos", "entries": demoData },
        { "name": "Game Examples", "section": "examples", "entries": exampleData },
        { "name": "App Demos", "section": "appdemos", "entries": appdemosData },
        { "name": "App Examples", "section": "appexamples", "entries": appExampleData }
    ])
    // The order of the menu's groups and of the home page's sections: apps first.
    readonly property var shownCategories: [categories[2], categories[3], categories[0], categories[1]]

    readonly property var homeEntry: ({
        "type": "home",
        "title": "<h2>Welcome to the Nimbo Sample Launcher</h2>",
        "content": runFromNimboSDK
            ? "<p>This launcher shows the demos and examples that came with your Nimbo installation. Every sample runs right here: "
              + "pick one in the menu, read what it shows, press <i>Launch</i>, and close its window or press <i>Esc</i> to come back.</p>"
              + "<p>All samples are plain QML on the <i>Nimbo 2.0</i> module, so you can open their sources and start your own game from them.</p>"
            : "<p>Try the demos and examples of the Nimbo engine right here: pick one in the menu, read what it shows, press <i>Launch</i>, "
              + "and close its window or press <i>Esc</i> to come back.</p>"
              + "<p>With the full Nimbo SDK you also get the development tools, project templates and the latest samples, "
              + "and you can deploy the samples to your phone or tablet.</p>",
        "mainButtonText": runFromNimboSDK ? "Check for Updates Now" : "Download Nimbo Now",
        "mainButtonLink": runFromNimboSDK ? launcherSettings.documentationBaseUrl + "nimbo-update-guide.html"
                                          : launcherSettings.downloadPageUrl,
        "content2": runFromNimboSDK
            ? "<p>The sources of every sample lie in <i>" + absolutePathOfDemos + "</i>; the <i>Source Code</i> button of a sample opens its project.</p>"
            : "<p>The sources of every sample lie beside this launcher in <i>" + absolutePathOfDemos + "</i>; "
              + "the <i>Source Code</i> button of a sample opens its folder.</p>",
        "appdemos": "<h2>App Demos</h2><p>Complete small apps built with Qt Quick Controls on the Nimbo game window.</p>",
        "appexamples": "<h2>App Examples</h2><p>Focused examples of single app features.</p>",
        "demos": "<h2>Game Demos</h2><p>Complete small games. Each is one scene, a few QML files and no native code: "
                 + "start with <a href=\"game://raincatcher\">Rain Catcher</a> if you are new to Nimbo.</p>",
        "examples": "<h2>Game Examples</h2><p>Short examples, each showing one part of the engine on its own. "
                    + "For physics, begin with <a href=\"game://physics\">Physics Bodies and Shapes</a>, "
                    + "then try the <a href=\"game://joints\">Physics Joints</a>.</p>",
        "tutorials": "<h2>Tutorials</h2><p>Step by step from an empty folder to a running game:</p>"
                     + "<ul><li><a href=\"getting-started.html\">Getting started with Nimbo</a></li>"
                     + "<li><a href=\"gamewindow-and-scenes.html\">Game window, scenes and content scaling</a></li>"
                     + "<li><a href=\"settings-and-storage.html\">Keeping scores and settings between runs</a></li>"
                     + "<li><a href=\"keyboard-input.html#arrow-keys\">Moving things with the keyboard</a></li></ul>"
    })

    readonly property var rainCatcher: ({
        "type": "demo",
        "title": "Rain Catcher",
        "image": imagePath + "raincatcher.png",
        "mainDirectory": exampleAndDemoPath + "demos/RainCatcher/",
        "mainQmlFile": "qml/RainCatcherMain.qml",
        "projectFile": "RainCatcher.pro",
        "complexity": "Simple",
        "docLink": "demos/rain-catcher.html",
        "content": "<p>Move the bucket with the <i>left</i> and <i>right</i> arrow keys and catch the drops that fall from the clouds. "
                   + "Every drop caught is a point, three drops missed end the round, and <i>Space</i> starts the next one. "
                   + "The rain gets heavier the longer you last.</p>"
                   + screenshots("raincatcher", 390, 260)
                   + "<h2>How it is built</h2>"
                   + "<ul><li>One <i>GameWindow</i> with one <i>Scene</i> of 480 x 320 in letterbox mode, so the game keeps its shape in any window size.</li>"
                   + "<li>Drops and bucket are bodies of a <i>World</i> without gravity, moved by the engine's loop: each drop falls at its own <i>linearVelocity</i>, "
                   + "the bucket is a kinematic body that the arrow keys set going.</li>"
                   + "<li>Each drop is a sensor; its <i>beginContact</i> tells whether it reached the bucket's rim or the ground.</li>"
                   + "<li>New drops come from a <i>Component</i>, made by a <i>Timer</i> whose interval shrinks with the score.</li>"
                   + "<li>The best score is kept in the window's <i>settings</i> (<i>maximumHighscore</i>), so it survives a restart.</li>"
                   + "<li>About 200 lines of QML in a single file.</li></ul>"
    })

    readonly property var brickBreaker: ({
        "type": "demo",
        "title": "Brick Breaker",
        "image": imagePath + "brickbreaker.png",
        "mainDirectory": exampleAndDemoPath + "demos/BrickBreaker/",
        "mainQmlFile": "qml/BrickBreakerMain.qml",
        "projectFile": "BrickBreaker.pro",
        "complexity": "Medium",
        "docLink": "demos/brick-breaker.html",
        "tutorialLink": "keyboard-input.html",
        "content": "<p>The classic: keep the ball in play with the paddle (<i>left</i> and <i>right</i> arrow keys) and clear the wall of bricks. "
                   + "Each cleared wall comes back one row deeper and with a faster ball; you have three balls. "
                   + "<i>Space</i> serves, <i>P</i> pauses.</p>"
                   + screenshots("brickbreaker", 390, 260)
                   + "<h2>How it is built</h2>"
                   + "<ul><li>A <i>Scene</i> of 480 x 320; the bricks are a <i>Repeater</i> over a grid model, so a new level is a new model.</li>"
                   + "<li>Ball, paddle, bricks and walls are bodies of one <i>World</i> without gravity: Box2D bounces the ball, "
                   + "and the fixtures' <i>beginContact</i> signals tell the game which brick to break, when the ball reaches the paddle "
                   + "(where it meets it decides its new angle) and when it is lost below.</li>"
                   + "<li>The paddle is a kinematic body; <i>Keys.onPressed</i> and <i>Keys.onReleased</i> on the focused scene set its velocity. "
                   + "<i>P</i> pauses the world, and with it the game.</li>"
                   + "<li>High score and the number of cleared walls are kept in the window's <i>settings</i>.</li></ul>"
    })

    // Its two examples live in folders of their own, so the group has no folder to open.
    readonly property var scalingExamples: ({
        "type": "example",
        "title": "Scaling and Units",
        "image": imagePath + "scalemodes.png",
        "xmainDirectory": exampleAndDemoPath + "examples/",
        "xmainQmlFile": "Main.qml",
        "docLink": "gamewindow-and-scenes.html",
        "content": "<p>A game is laid out once, for a scene of 480 x 320, and runs on screens of every size and density. "
                   + "These examples show the two tools for that: the scene's <i>scaleMode</i>, which fits the scene into the window, "
                   + "and the units <i>dp()</i> and <i>sp()</i>, which keep sizes the same on every screen.</p>",
        "examples": [
            {
                "title": "Scale Modes",
                "mainDirectory": exampleAndDemoPath + "examples/scalemodes/",
                "mainQmlFile": "Main.qml",
                "docLink": "gamewindow-and-scenes.html#scale-modes",
                "description": "<p>One scene in a window you can resize: <i>M</i> switches between letterbox, zoomToBiggerSide, "
                               + "zoomNonUniform and none, <i>X</i> and <i>Y</i> change the alignment. The dark stripes are the letterbox area; "
                               + "the orange corners sit on <i>gameWindowAnchorItem</i>, which always reaches the window's real edges.</p>",
                "imageSource": imagePath + "scalemodes.png"
            },
            {
                "title": "Density Units",
                "mainDirectory": exampleAndDemoPath + "examples/densityunits/",
                "mainQmlFile": "Main.qml",
                "docLink": "gamewindow-and-scenes.html#density-units",
                "description": "<p>Squares and texts sized in <i>dp()</i> and <i>sp()</i> next to ones sized in plain pixels, in the window and inside a scaled scene. "
                               + "Pick another size from the <i>Resolution</i> menu (Ctrl+1 to Ctrl+8): the dp and sp sizes stay put, the pixel sizes do not.</p>",
                "imageSource": imagePath + "densityunits.png"
            }
        ]
    })

    readonly property var storageExamples: ({
        "type": "example",
        "title": "Settings and Storage",
        "image": imagePath + "settings.png",
        "mainDirectory": exampleAndDemoPath + "examples/settings/",
        "xmainQmlFile": "Main.qml",
        "docLink": "settings-and-storage.html",
        "content": "<p>Every game window carries <i>settings</i>: sound, music and particle switches, a high score and a user name "
                   + "that are saved the moment they change and read back at the next start. For anything else, a <i>Storage</i> "
                   + "keeps any JSON value under a key.</p>",
        "examples": [
            {
                "title": "Settings",
                "mainDirectory": exampleAndDemoPath + "examples/settings/",
                "mainQmlFile": "Main.qml",
                "docLink": "settings-and-storage.html#settings",
                "description": "<p>A counter and three switches. Change them, close the window and launch the example again: "
                               + "everything is as you left it. The counter is stored with <i>settings.setValue()</i>, "
                               + "the switches are the window's own <i>soundEnabled</i>, <i>musicEnabled</i> and <i>particlesEnabled</i>.</p>",
                "imageSource": imagePath + "settings.png"
            }
        ]
    })

    // Every physics example is a game window with an 800 x 600 letterboxed
    // scene that its world fills, and Box2D's debug drawing switched with D.
    // The Box2D folder's examples share that frame (common/ExampleWindow.qml),
    // so their groups have the folder above them as theirs.
    readonly property var physicsShapesExamples: ({
        "type": "example",
        "title": "Physics Bodies and Shapes",
        "image": imagePath + "physicsshapes.png",
        "mainDirectory": exampleAndDemoPath + "examples/PhysicsShapes/",
        "xmainQmlFile": "Main.qml",
        "docLink": "physics.html",
        "content": "<p>Nimbo brings the Box2D physics engine to QML: a <i>World</i> steps the simulation with the game loop, "
                   + "a <i>Body</i> moves the item it is attached to, and the body's fixtures (<i>Box</i>, <i>Circle</i>, "
                   + "<i>Polygon</i>, <i>Edge</i> and <i>Chain</i>) give it its shape, density, friction and bounce. "
                   + "Sizes and positions are plain pixels; the world converts them to meters with <i>pixelsPerMeter</i>.</p>",
        "examples": [
            {
                "title": "Physics Shapes",
                "mainDirectory": exampleAndDemoPath + "examples/PhysicsShapes/",
                "mainQmlFile": "Main.qml",
                "docLink": "physics.html#bodies-and-fixtures",
                "description": "<p>Boxes, balls and triangles rain onto a ground box, a ramp made of one <i>Edge</i> and a line of hills "
                               + "made of one <i>Chain</i>; a kinematic paddle turns and a kinematic platform goes to and fro. "
                               + "Each shape counts what it touches from its fixture's <i>beginContact</i> and <i>endContact</i> signals. "
                               + "Drag a body with the mouse: <i>world.bodyAt()</i> finds it, and its <i>linearVelocity</i> pulls it to the pointer. "
                               + "<i>D</i> shows how Box2D sees the bodies.</p>",
                "imageSource": imagePath + "physicsshapes.png"
            }
        ]
    })

    readonly property var rockBlaster: ({
        "type": "demo",
        "title": "Rock Blaster",
        "image": imagePath + "rockblaster.png",
        "mainDirectory": exampleAndDemoPath + "demos/RockBlaster/",
        "mainQmlFile": "qml/RockBlasterMain.qml",
        "projectFile": "RockBlaster.pro",
        "complexity": "Medium",
        "docLink": "demos/rock-blaster.html",
        "tutorialLink": "entities-and-colliders.html",
        "content": "<p>Break every rock before one breaks your ship. The <i>left</i> and <i>right</i> arrow keys turn, <i>up</i> thrusts, "
                   + "<i>Space</i> shoots; on a touch screen the joystick steers and the <i>Fire</i> button shoots. Big rocks split into two "
                   + "medium ones and those into two small ones; clear the field and more rocks come. Three lives, and the best score stays.</p>"
                   + screenshots("rockblaster", 347, 260)
                   + "<h2>How it is built</h2>"
                   + "<ul><li>The ship, the bullets and the rocks are <i>EntityBase</i> entities made by an <i>EntityManager</i>; "
                   + "bullets and rocks are pooled, so a long fight reuses a handful of objects.</li>"
                   + "<li>Each entity has a <i>CircleCollider</i> in a <i>PhysicsWorld</i> without gravity; every hit is a <i>beginContact</i> "
                   + "of two colliders, sorted by collision categories, never a distance test of its own.</li>"
                   + "<li>The ship is pushed by a force in its own frame and turned by its angular velocity, both set from a "
                   + "<i>TwoAxisController</i> or a <i>JoystickControllerHUD</i>.</li>"
                   + "<li>Bullets age and everything wraps around the edges on the world's <i>stepped</i> signal: the game's clock is "
                   + "the engine's loop.</li>"
                   + "<li>The best score is kept in the window's <i>settings</i>.</li></ul>"
    })
    readonly property var pinball: ({
        "type": "demo",
        "title": "Pinball",
        "image": imagePath + "pinball.png",
        "mainDirectory": exampleAndDemoPath + "demos/Pinball/",
        "mainQmlFile": "qml/PinballMain.qml",
        "projectFile": "Pinball.pro",
        "complexity": "Advanced",
        "docLink": "demos/pinball.html",
        "tutorialLink": "physics-joints.html",
        "content": "<p>Keep the ball on the table. <i>Left</i> or <i>Z</i> and <i>Right</i> or <i>M</i> work the flippers; hold "
                   + "<i>Space</i> to pull the plunger and let go to shoot: the longer the pull, the harder the shot. Bumpers, targets "
                   + "and the three rollover lanes score; lighting all three lanes raises the multiplier up to 5x and puts a second "
                   + "ball on the table. Three balls a game, and the five best scores stay. On a touch screen the lower corners are "
                   + "the flippers and the shooter lane is the plunger.</p>"
                   + screenshots("pinball", 173, 260)
                   + "<h2>How it is built</h2>"
                   + "<ul><li>The table is one static <i>Body</i>: its wall a closed <i>Chain</i>, the guides above the flippers open "
                   + "chains, the posts <i>Circle</i>s.</li>"
                   + "<li>Each flipper is a tapered <i>Polygon</i> on a <i>RevoluteJoint</i> with limits and a motor: at rest the motor "
                   + "holds it down against one limit, a key turns the motor round.</li>"
                   + "<li>The plunger is a heavy block on a <i>PrismaticJoint</i>: a slow motor draws it down while you hold, a fast "
                   + "one drives it up into the ball when you let go.</li>"
                   + "<li>Bumpers and targets are static bodies with restitution, the lanes and the drain are sensors; every score is a "
                   + "<i>beginContact</i> of the world, never a distance test.</li>"
                   + "<li>Balls are pooled <i>EntityBase</i> entities with bullet bodies, so a fast ball never passes through a flipper.</li>"
                   + "<li>Sounds are <i>SoundEffectNimbo</i>s that follow the sound setting; the best scores live in the window's "
                   + "<i>settings</i>.</li></ul>"
    })
    readonly property var fourInARow: ({
        "type": "demo",
        "title": "Four in a Row",
        "image": imagePath + "fourinarow.png",
        "mainDirectory": exampleAndDemoPath + "demos/FourInARow/",
        "mainQmlFile": "qml/FourInARowMain.qml",
        "projectFile": "FourInARow.pro",
        "complexity": "Advanced",
        "docLink": "demos/four-in-a-row.html",
        "tutorialLink": "entities-and-colliders.html",
        "content": "<p>Line up four discs across, down or slanting before the computer does. Click a column, or choose one with the "
                   + "<i>left</i> and <i>right</i> arrow keys and drop with <i>Space</i>; <i>U</i> or <i>Ctrl+Z</i> takes back your last "
                   + "move and the computer's reply. Three levels, each opened by beating the one before. A game in progress is saved "
                   + "after every move and comes back the next time the demo starts; the tally of wins, losses and draws stays.</p>"
                   + screenshots("fourinarow", 347, 260)
                   + "<h2>How it is built</h2>"
                   + "<ul><li>The rules and the computer player are one JavaScript module: a negamax search with alpha-beta pruning "
                   + "that looks 2, 4 or 6 moves ahead, trying the centre columns first.</li>"
                   + "<li>The search runs in a <i>WorkerScript</i>, so the window keeps drawing while the computer thinks.</li>"
                   + "<li>Discs are pooled <i>EntityBase</i> entities with a <i>CircleCollider</i>: they fall and stack by physics between "
                   + "the board's static walls, and the game moves on when a disc comes to rest, on the world's <i>stepped</i> signal.</li>"
                   + "<li>The board's face is a <i>Canvas</i> drawn in front of the discs, with its holes cut by the odd-even fill rule.</li>"
                   + "<li>The saved game, the open levels and the tally live in the window's <i>settings</i>.</li></ul>"
    })
    readonly property var gravityWell: ({
        "type": "demo",
        "title": "Gravity Well",
        "image": imagePath + "gravitywell.png",
        "mainDirectory": exampleAndDemoPath + "demos/GravityWell/",
        "mainQmlFile": "qml/GravityWellMain.qml",
        "projectFile": "GravityWell.pro",
        "complexity": "Advanced",
        "docLink": "demos/gravity-well.html",
        "tutorialLink": "physics-bodies.html",
        "content": "<p>Launch a probe through a system of planets into the green portal. Drag back from anywhere and let go, like a "
                   + "slingshot, or aim with the arrow keys and press <i>Space</i>. Every planet pulls the probe, harder the nearer it "
                   + "flies, so the way in bends round them; pick up the stars on the way and keep clear of the planets. Six systems "
                   + "open one after the other, and the best score of each stays. The <i>System editor</i> makes new ones: click to add "
                   + "a planet or a star, drag to move anything, turn the wheel to resize a planet, right-click to remove; try the "
                   + "system and save it among your own.</p>"
                   + screenshots("gravitywell", 347, 260)
                   + "<h2>How it is built</h2>"
                   + "<ul><li>Planets, stars, the portal and the probe are <i>EntityBase</i> entities with a <i>CircleCollider</i> each, "
                   + "in a <i>PhysicsWorld</i> without gravity of its own.</li>"
                   + "<li>On every <i>stepped</i> signal the game sums the pulls of all planets, mass over distance squared, and applies "
                   + "them to the probe with <i>applyForceToCenter</i>: the world does the flying.</li>"
                   + "<li>Crashes, pickups and arrival are <i>beginContact</i>s of the probe's fixture; stars are pooled sensors, put back "
                   + "on every retry.</li>"
                   + "<li>The six systems are a JSON file read with <i>fileUtils</i>; the editor edits the same data and rebuilds the "
                   + "entities from it, so what you try is exactly what is saved in the window's <i>settings</i>.</li></ul>"
    })
    readonly property var entityExamples: ({
        "type": "example",
        "title": "Entities and Input",
        "image": imagePath + "entitymanager.png",
        "mainDirectory": exampleAndDemoPath + "examples/EntitiesAndInput/",
        "xmainQmlFile": "Main.qml",
        "docLink": "entities-and-colliders.html",
        "content": "<p>Game objects are entities: an <i>EntityBase</i> with an id and a type, made, found, removed and pooled by one "
                   + "<i>EntityManager</i>. Colliders fit the physics bodies to entities, and the input components turn keys and touches "
                   + "into axes a game reads.</p>",
        "examples": [
            {
                "title": "Entity Manager",
                "mainDirectory": exampleAndDemoPath + "examples/EntitiesAndInput/EntityManager/",
                "mainQmlFile": "Main.qml",
                "docLink": "entities-and-colliders.html#entity-manager",
                "description": "<p>Spawn balls from their QML file with <i>createEntityFromUrlWithProperties</i>, remove the last one or all "
                               + "of a type, and switch pooling on: removed balls wait hidden in the pool and come back on the next spawn "
                               + "without their file being loaded again. The counters read <i>getEntityArrayByType</i> and "
                               + "<i>getPooledEntityArrayByType</i>.</p>",
                "imageSource": imagePath + "entitymanager.png"
            },
            {
                "title": "Collider Components",
                "mainDirectory": exampleAndDemoPath + "examples/EntitiesAndInput/Colliders/",
                "mainQmlFile": "Main.qml",
                "docLink": "entities-and-colliders.html#colliders",
                "description": "<p>Boxes, circles and triangles with <i>BoxCollider</i>, <i>CircleCollider</i> and <i>PolygonCollider</i> "
                               + "fall down a ramp in a <i>PhysicsWorld</i>. A sensor zone, a collider in <i>collisionTestingOnlyMode</i>, "
                               + "counts what passes through it, and hiding the crate takes its collider out of the world. Click to drop more.</p>",
                "imageSource": imagePath + "colliders.png"
            },
            {
                "title": "Input Controllers",
                "mainDirectory": exampleAndDemoPath + "examples/EntitiesAndInput/InputControllers/",
                "mainQmlFile": "Main.qml",
                "docLink": "entities-and-colliders.html#input",
                "description": "<p>A rover steered by the arrow keys through a <i>TwoAxisController</i> or by the on-screen "
                               + "<i>JoystickControllerHUD</i>; both give axes from -1 to 1 that push its body. A menu of "
                               + "<i>StyledButton</i>s resets it and switches the joystick and the flat style.</p>",
                "imageSource": imagePath + "inputcontrollers.png"
            }
        ]
    })
    readonly property var particleExamples: ({
        "type": "example",
        "title": "Particles",
        "image": imagePath + "particlegallery.png",
        "mainDirectory": exampleAndDemoPath + "examples/Particles/",
        "xmainQmlFile": "Main.qml",
        "docLink": "particles.html",
        "content": "<p>Fire, smoke, rain and sparks are <i>ParticleNimbo</i> effects: an emitter described by the particle-designer "
                   + "values (emission, lifespan, gravity or radius mode, colours, sizes and spin, each with a variance), written in "
                   + "QML or loaded from a definition file. The game window's <i>settings.particlesEnabled</i> switches them all off.</p>",
        "examples": [
            {
                "title": "Particle Gallery",
                "mainDirectory": exampleAndDemoPath + "examples/Particles/ParticleGallery/",
                "mainQmlFile": "Main.qml",
                "docLink": "particles.html#gallery",
                "description": "<p>A campfire, a smoking chimney and a rain cloud, each a <i>ParticleNimbo</i> whose <i>fileName</i> "
                               + "names a JSON definition with its texture beside it. The button flips <i>settings.particlesEnabled</i>: "
                               + "the emitters stop and the living particles finish their lives.</p>",
                "imageSource": imagePath + "particlegallery.png"
            },
            {
                "title": "Moving Emitter",
                "mainDirectory": exampleAndDemoPath + "examples/Particles/MovingEmitter/",
                "mainQmlFile": "Main.qml",
                "docLink": "particles.html#moving-emitter",
                "description": "<p>Two balls bounce in a <i>PhysicsWorld</i>, each with a tail. The orange tail's <i>positionType</i> "
                               + "is <i>Free</i>: its particles stay where they were born and draw the path. The blue one is "
                               + "<i>Relative</i> and travels with its ball. <i>Burst</i> starts an effect with a <i>duration</i>; "
                               + "<i>stop()</i> lets living particles finish, <i>stopLivingParticles()</i> removes them at once; "
                               + "<i>Export</i> writes the orange tail with <i>saveAsPList</i> for other particle tools.</p>",
                "imageSource": imagePath + "movingemitter.png"
            },
            {
                "title": "Radius Mode",
                "mainDirectory": exampleAndDemoPath + "examples/Particles/RadiusMode/",
                "mainQmlFile": "Main.qml",
                "docLink": "particles.html#radius-mode",
                "description": "<p>With <i>emitterType</i> <i>Radius</i> particles circle their emitter: each goes from "
                               + "<i>minRadius</i> to <i>maxRadius</i> while it turns <i>rotatePerSecond</i> degrees a second. "
                               + "Equal radii make an orbit, a shrinking radius a swirl and a growing one a spiral; the slider "
                               + "changes the swirl's turning speed as it runs.</p>",
                "imageSource": imagePath + "radiusmode.png"
            },
            {
                "title": "Particle Editor",
                "mainDirectory": exampleAndDemoPath + "examples/Particles/ParticleEditor/",
                "mainQmlFile": "Main.qml",
                "docLink": "particles.html#particle-editor",
                "description": "<p>A campfire edited while it burns. Its <i>EditableComponent</i> names the properties that the "
                               + "<i>ItemEditor</i> shows as sliders in groups: emission, forces, size and spin, colours with their alpha. "
                               + "<i>Save</i> writes the values with <i>saveItem</i> as a definition file that <i>fileName</i> reads, "
                               + "<i>Reload</i> brings them back with <i>loadItem</i>, and <i>Export</i> writes the effect with "
                               + "<i>saveAsPList</i> for other particle tools.</p>",
                "imageSource": imagePath + "particleeditor.png"
            }
        ]
    })
    readonly property var jointExamples: ({
        "type": "example",
        "title": "Physics Joints",
        "image": imagePath + "gearjoint.png",
        "mainDirectory": exampleAndDemoPath + "examples/Box2D/",
        "xmainQmlFile": "Main.qml",
        "docLink": "physics-joints.html",
        "content": "<p>Joints tie two bodies together: a joint item names its <i>bodyA</i> and <i>bodyB</i> and the anchors on them, "
                   + "in pixels and degrees like everything else. Many joints have a motor or limits that can change while the game runs. "
                   + "Each example is one short QML file; press <i>D</i> to see the joints Box2D draws for itself.</p>",
        "examples": [
            {
                "title": "Mouse Joint",
                "mainDirectory": exampleAndDemoPath + "examples/Box2D/MouseJoint/",
                "mainQmlFile": "Main.qml",
                "docLink": "physics-joints.html#mouse-joint",
                "description": "<p>Drag any crate or ball. A press on a dynamic body creates a <i>MouseJoint</i> from a <i>Component</i>, "
                               + "its <i>target</i> follows the pointer, and the release destroys it again. The pointer is mapped into "
                               + "the world's item, so dragging works however the window scales the scene.</p>",
                "imageSource": imagePath + "mousejoint.png"
            },
            {
                "title": "Revolute Joint",
                "mainDirectory": exampleAndDemoPath + "examples/Box2D/RevoluteJoint/",
                "mainQmlFile": "Main.qml",
                "docLink": "physics-joints.html#revolute-joint",
                "description": "<p>A paddle turns round a hub on a <i>RevoluteJoint</i> with a motor and limits of 60 degrees either way; "
                               + "a click reverses <i>motorSpeed</i>. Beside it hangs a free pendulum of three links, each on a revolute joint of its own.</p>",
                "imageSource": imagePath + "revolutejoint.png"
            },
            {
                "title": "Prismatic Joint",
                "mainDirectory": exampleAndDemoPath + "examples/Box2D/PrismaticJoint/",
                "mainQmlFile": "Main.qml",
                "docLink": "physics-joints.html#prismatic-joint",
                "description": "<p>A lift slides along its shaft on a <i>PrismaticJoint</i> between a lower and an upper translation, "
                               + "carrying the crates on it. A <i>Timer</i> reads <i>getJointTranslation()</i> and turns the motor round at each end.</p>",
                "imageSource": imagePath + "prismaticjoint.png"
            },
            {
                "title": "Distance and Rope Joints",
                "mainDirectory": exampleAndDemoPath + "examples/Box2D/DistanceAndRopeJoints/",
                "mainQmlFile": "Main.qml",
                "docLink": "physics-joints.html#distance-joint",
                "description": "<p>Three weights under a ceiling: on a rigid <i>DistanceJoint</i>, on a springy one (<i>frequencyHz</i> and "
                               + "<i>dampingRatio</i>), and on a <i>RopeJoint</i> that only keeps its weight within <i>maxLength</i>. "
                               + "Click to push all three with <i>applyLinearImpulse()</i>.</p>",
                "imageSource": imagePath + "distanceandropejoints.png"
            },
            {
                "title": "Pulley Joint",
                "mainDirectory": exampleAndDemoPath + "examples/Box2D/PulleyJoint/",
                "mainQmlFile": "Main.qml",
                "docLink": "physics-joints.html#pulley-joint",
                "description": "<p>Two loads on one rope over two fixed pulleys: a <i>PulleyJoint</i> with two ground anchors. "
                               + "Click a load to make its fixture denser; after <i>resetMassData()</i> the heavier side goes down. "
                               + "The rope is two rectangles bound to the loads' positions.</p>",
                "imageSource": imagePath + "pulleyjoint.png"
            },
            {
                "title": "Gear Joint",
                "mainDirectory": exampleAndDemoPath + "examples/Box2D/GearJoint/",
                "mainQmlFile": "Main.qml",
                "docLink": "physics-joints.html#gear-joint",
                "description": "<p>A motor turns the small gear; a <i>GearJoint</i> over the two gears' revolute joints turns the big one "
                               + "at half the speed, and a second gear joint drives a rack along a prismatic joint. Click to reverse the motor.</p>",
                "imageSource": imagePath + "gearjoint.png"
            },
            {
                "title": "Wheel Joint",
                "mainDirectory": exampleAndDemoPath + "examples/Box2D/WheelJoint/",
                "mainQmlFile": "Main.qml",
                "docLink": "physics-joints.html#wheel-joint",
                "description": "<p>A car: a chassis on two <i>WheelJoint</i>s whose springs work up and down the screen. "
                               + "The <i>left</i> and <i>right</i> arrow keys set the rear wheel's <i>motorSpeed</i>; "
                               + "drive it over the ramp and the block.</p>",
                "imageSource": imagePath + "wheeljoint.png"
            },
            {
                "title": "Weld Joint",
                "mainDirectory": exampleAndDemoPath + "examples/Box2D/WeldJoint/",
                "mainQmlFile": "Main.qml",
                "docLink": "physics-joints.html#weld-joint",
                "description": "<p>A bridge of fourteen planks between two pillars, each welded to the next by a <i>WeldJoint</i> "
                               + "created from the repeater's <i>itemAdded</i> signal as the planks arrive. The welds are a little soft, so the bridge sags; "
                               + "click to drop another crate on it.</p>",
                "imageSource": imagePath + "weldjoint.png"
            },
            {
                "title": "Friction and Motor Joints",
                "mainDirectory": exampleAndDemoPath + "examples/Box2D/FrictionAndMotorJoints/",
                "mainQmlFile": "Main.qml",
                "docLink": "physics-joints.html#motor-joint",
                "description": "<p>Seen from above, without gravity: eight pucks are held in place by <i>FrictionJoint</i>s to the floor, "
                               + "and a pusher follows a <i>MotorJoint</i> whose <i>linearOffset</i> and <i>angularOffset</i> the world's <i>stepped</i> signal moves "
                               + "round a circle, shoving the pucks aside.</p>",
                "imageSource": imagePath + "frictionandmotorjoints.png"
            }
        ]
    })

    readonly property var rayCastExamples: ({
        "type": "example",
        "title": "Ray Casts and Contacts",
        "image": imagePath + "raycast.png",
        "mainDirectory": exampleAndDemoPath + "examples/Box2D/",
        "xmainQmlFile": "Main.qml",
        "docLink": "physics-contacts.html",
        "content": "<p>The world answers questions about what is where, and lets the game take part in collisions: "
                   + "<i>rayCast()</i> reports every fixture along a line, and the world's <i>preSolve</i> signal hands over each "
                   + "contact before Box2D resolves it, so the game can switch it off.</p>",
        "examples": [
            {
                "title": "Ray Cast",
                "mainDirectory": exampleAndDemoPath + "examples/Box2D/RayCast/",
                "mainQmlFile": "Main.qml",
                "docLink": "physics-contacts.html#ray-casts",
                "description": "<p>A laser sweeps round once the world has <i>stepped</i>. A <i>RayCast</i> item's <i>fixtureReported</i> "
                               + "handler clips <i>maxFraction</i> to each hit, so the last hit reported is the nearest; "
                               + "the beam stops there and a mark shows the surface normal.</p>",
                "imageSource": imagePath + "raycast.png"
            },
            {
                "title": "One-Way Platform",
                "mainDirectory": exampleAndDemoPath + "examples/Box2D/OneWayPlatform/",
                "mainQmlFile": "Main.qml",
                "docLink": "physics-contacts.html#pre-solve",
                "description": "<p>The ball jumps up through the green platforms and lands on top of them. In the world's <i>preSolve</i>, "
                               + "a contact between ball and platform is disabled while the ball's bottom is still below the platform's top. "
                               + "<i>Space</i> or a click jumps.</p>",
                "imageSource": imagePath + "onewayplatform.png"
            }
        ]
    })

    readonly property var spriteExamples: ({
        "type": "example",
        "title": "Sprites",
        "image": imagePath + "walkcycle.png",
        "mainDirectory": exampleAndDemoPath + "examples/Sprites/",
        "xmainQmlFile": "Main.qml",
        "docLink": "sprites.html",
        "content": "<p>A <i>TexturePackerSprite</i> plays frames out of a texture-packer atlas: one sheet image and a JSON file that names "
                   + "each frame's place in it. The sheet is read once and uploaded once however many sprites show it, and the frames "
                   + "move with the game loop, so pausing the game stops them. The kit's own art is drawn and packed by "
                   + "<i>tools/art/make_sprite_sheets.py</i>, in a plain, a <i>+hd</i> and a <i>+hd2</i> sheet.</p>",
        "examples": [
            {
                "title": "Sprite Walk Cycle",
                "mainDirectory": exampleAndDemoPath + "examples/Sprites/WalkCycle/",
                "mainQmlFile": "Main.qml",
                "docLink": "sprites.html#animation",
                "description": "<p>The mascot walks on eight atlas frames in a <i>TexturePackerAnimatedSpriteNimbo</i>. The buttons change "
                               + "<i>frameRate</i>, <i>reverse</i>, <i>paused</i>, <i>loops</i> and <i>interpolate</i>, and step single "
                               + "frames with <i>advance()</i>. Beside it a <i>TexturePackerSpriteSequenceNimbo</i> walks three times as "
                               + "often as it stands still, by the weights of its <i>to</i> maps.</p>",
                "imageSource": imagePath + "walkcycle.png"
            },
            {
                "title": "Rotated and Trimmed Frames",
                "mainDirectory": exampleAndDemoPath + "examples/Sprites/RotatedAndTrimmed/",
                "mainQmlFile": "Main.qml",
                "docLink": "sprites.html#atlases",
                "description": "<p>The packer turns tall frames on their side and cuts every frame down to its visible pixels; the sprite "
                               + "draws them upright and in place inside their full box. The same frames from the plain, <i>+hd</i> and "
                               + "<i>+hd2</i> sheets show at one logical size, and a frame fills a box of another shape with "
                               + "<i>Stretch</i> and with <i>PreserveAspectFit</i>.</p>",
                "imageSource": imagePath + "rotatedandtrimmed.png"
            },
            {
                "title": "Sprite Stress Test",
                "mainDirectory": exampleAndDemoPath + "examples/Sprites/SpriteStress/",
                "mainQmlFile": "Main.qml",
                "docLink": "sprites.html#performance",
                "description": "<p>Two thousand spinning coins from one atlas, each at its own frame rate, with the frames per second "
                               + "in the corner. Each sprite keeps one small node whose frame changes touch only its material.</p>",
                "imageSource": imagePath + "spritestress.png"
            }
        ]
    })

    // The Movement folder's examples share one frame (common/MovementWindow.qml).
    readonly property var movementExamples: ({
        "type": "example",
        "title": "Movement",
        "image": imagePath + "shipcontrol.png",
        "mainDirectory": exampleAndDemoPath + "examples/Movement/",
        "xmainQmlFile": "Main.qml",
        "docLink": "movement.html",
        "content": "<p>Three native helpers for what moves and talks: a <i>MovementAnimation</i> moves one property of an item "
                   + "with a velocity, an acceleration and limits, stepped by the game loop, so pausing the game stops it; "
                   + "a <i>MoveToPointHelper</i> says how to steer towards a target, like a two-axis controller; "
                   + "a <i>TypeWriterItem</i> reveals a text one character at a time.</p>",
        "examples": [
            {
                "title": "Ship Control",
                "mainDirectory": exampleAndDemoPath + "examples/Movement/ShipControl/",
                "mainQmlFile": "Main.qml",
                "docLink": "movement.html#movement-animation",
                "description": "<p>A ship on the arrow keys. One <i>MovementAnimation</i> turns its <i>rotation</i> while <i>Left</i> "
                               + "or <i>Right</i> is held; another accelerates its <i>pos</i> along the heading while <i>Up</i> is held, "
                               + "keeps each axis within <i>minVelocity</i> and <i>maxVelocity</i>, and with <i>wrapping</i> brings the "
                               + "ship back at the opposite edge when it leaves the scene.</p>",
                "imageSource": imagePath + "shipcontrol.png"
            },
            {
                "title": "Steer to Point",
                "mainDirectory": exampleAndDemoPath + "examples/Movement/SteerToPoint/",
                "mainQmlFile": "Main.qml",
                "docLink": "movement.html#move-to-point-helper",
                "description": "<p>Click anywhere and the vehicle drives there. A <i>MoveToPointHelper</i> inside it publishes "
                               + "<i>outputXAxis</i> and <i>outputYAxis</i>, shown beside the distance and the angle to the target, "
                               + "and two <i>MovementAnimation</i>s turn them into turning and driving. Switch steering backwards "
                               + "off and a target behind is reached forwards.</p>",
                "imageSource": imagePath + "steertopoint.png"
            },
            {
                "title": "Type-Writer Dialogue",
                "mainDirectory": exampleAndDemoPath + "examples/Movement/TypeWriterDialogue/",
                "mainQmlFile": "Main.qml",
                "docLink": "movement.html#type-writer-item",
                "description": "<p>A dialogue box types its lines: the text binds to a <i>TypeWriterItem</i>'s <i>typeWriterText</i>. "
                               + "<i>P</i> pauses and resumes the typing; <i>Space</i> shows the rest of the line at once, "
                               + "then goes on to the next line.</p>",
                "imageSource": imagePath + "typewriterdialogue.png"
            }
        ]
    })

    readonly property var themeExamples: ({
        "type": "example",
        "title": "Theme",
        "image": imagePath + "theme.png",
        "mainDirectory": exampleAndDemoPath + "appexamples/theme/",
        "xmainQmlFile": "Main.qml",
        "docLink": "apps/theme.html",
        "content": "<p>Apps on Nimbo take their colours and text size from one place: the <i>Theme</i> singleton of the "
                   + "<i>NimboApps</i> module. Bind to it, change it anywhere, and every control follows.</p>",
        "examples": [
            {
                "title": "Tint and Text Size",
                "mainDirectory": exampleAndDemoPath + "appexamples/theme/",
                "mainQmlFile": "Main.qml",
                "docLink": "apps/theme.html#tint",
                "description": "<p>Pick one of five tints and move the slider: the header, the bar and the texts are bindings to "
                               + "<i>Theme.tintColor</i> and <i>Theme.fontPixelSize</i>. <i>Reset</i> calls <i>Theme.reset()</i>, "
                               + "which is also what the launcher does before it starts an app, so no app inherits another's colours.</p>",
                "imageSource": imagePath + "theme.png"
            },
            {
                "title": "Light and Dark",
                "mainDirectory": exampleAndDemoPath + "appexamples/theme/LightAndDark/",
                "mainQmlFile": "Main.qml",
                "docLink": "apps/theme.html#light-and-dark",
                "description": "<p>One switch turns the page dark and back: it writes <i>Theme.backgroundColor</i>, "
                               + "<i>Theme.textColor</i>, <i>Theme.secondaryTextColor</i> and <i>Theme.dividerColor</i> at once, "
                               + "and the cards only bind to them. The choice is kept in the window's <i>settings</i>, and closing "
                               + "the window calls <i>Theme.reset()</i>, so the next app starts light.</p>",
                "imageSource": imagePath + "lightanddark.png"
            }
        ]
    })

    readonly property var taskList: ({
        "type": "demo",
        "title": "Task List",
        "image": imagePath + "tasklist.png",
        "mainDirectory": exampleAndDemoPath + "appdemos/TaskList/",
        "mainQmlFile": "qml/TaskListMain.qml",
        "projectFile": "TaskList.pro",
        "docLink": "appdemos/task-list.html",
        "content": "<p>A to-do list that remembers: type a task and press <i>Enter</i> or <i>Add</i>, tick it off when it is done, "
                   + "and clear the finished ones with one button. The list is still there when you start the app again.</p>"
                   + screenshots("tasklist", 195, 260)
                   + "<h2>How it is built</h2>"
                   + "<ul><li>Qt Quick Controls 1 (<i>TextField</i>, <i>Button</i>, <i>CheckBox</i>) inside a Nimbo <i>GameWindow</i>.</li>"
                   + "<li>The tasks are a <i>ListModel</i> saved as JSON in a <i>Storage</i> of its own after every change.</li>"
                   + "<li>The colours come from the <i>Theme</i> singleton of <i>NimboApps</i>.</li></ul>"
    })

    readonly property var notes: ({
        "type": "demo",
        "title": "Notes",
        "image": imagePath + "notes.png",
        "mainDirectory": exampleAndDemoPath + "appdemos/Notes/",
        "mainQmlFile": "qml/NotesMain.qml",
        "projectFile": "Notes.pro",
        "docLink": "appdemos/notes.html",
        "content": "<p>Notes with tags that you find again: write a title, a few tags and the text, and press <i>Save</i>. "
                   + "Type into the search field and the list keeps the notes holding every word you typed, even just a word's "
                   + "beginning; click a tag to see only its notes. Everything is still there when you start the app again.</p>"
                   + "<h2>How it is built</h2>"
                   + "<ul><li>Qt Quick Controls 1 (<i>TextField</i>, <i>TextArea</i>, <i>Button</i>) inside a Nimbo <i>GameWindow</i>.</li>"
                   + "<li>The notes live in SQLite through Qt's <i>LocalStorage</i>: a table of notes, one of their tags and a "
                   + "full-text index (FTS5) over titles, texts and tags.</li>"
                   + "<li>Each save is one transaction, so a note and its index entry are written whole or not at all.</li>"
                   + "<li>The search words go into the query as bound values, quoted, so nothing typed can change the query.</li></ul>"
    })

    readonly property var habitTracker: ({
        "type": "demo",
        "title": "Habit Tracker",
        "image": imagePath + "habittracker.png",
        "mainDirectory": exampleAndDemoPath + "appdemos/HabitTracker/",
        "mainQmlFile": "qml/HabitTrackerMain.qml",
        "projectFile": "HabitTracker.pro",
        "docLink": "appdemos/habit-tracker.html",
        "content": "<p>Keep up your habits: add one, and tick its box for today or any of the six days before. "
                   + "Each habit shows its streak of days in a row, and the chart below counts your check-ins of the last "
                   + "eight weeks.</p>"
                   + "<h2>How it is built</h2>"
                   + "<ul><li>Qt Quick Controls 1 and Qt Quick layouts inside a Nimbo <i>GameWindow</i>.</li>"
                   + "<li>The habits and their days are saved as JSON in a Nimbo <i>Storage</i> after every change.</li>"
                   + "<li>The weekly bars are drawn with a <i>Canvas</i> item, repainted whenever the counts change.</li>"
                   + "<li>The colours come from the <i>Theme</i> singleton of <i>NimboApps</i>.</li></ul>"
    })

    readonly property var chat: ({
        "type": "demo",
        "title": "Chat",
        "image": imagePath + "chat.png",
        "mainDirectory": exampleAndDemoPath + "appdemos/Chat/",
        "mainQmlFile": "qml/ChatMain.qml",
        "projectFile": "Chat.pro",
        "docLink": "appdemos/chat.html",
        "content": "<p>A chat between windows on this computer: launch it here, start it a second time with <i>nimbo-run</i>, "
                   + "give each window a name and press <i>Join</i> in both. The first window to join hosts the chat; "
                   + "when it leaves, the next one to join takes over.</p>"
                   + "<h2>How it is built</h2>"
                   + "<ul><li>Qt Quick Controls 1 inside a Nimbo <i>GameWindow</i>.</li>"
                   + "<li>The hosting window runs a <i>WebSocketServer</i> of Qt WebSockets that listens on 127.0.0.1 only and "
                   + "passes every message on to all windows; every window, the host too, is a <i>WebSocket</i> client of it.</li>"
                   + "<li>Messages are small JSON objects. Whatever arrives is checked field by field before it is shown or passed on, "
                   + "and texts are shown as plain text.</li></ul>"
    })

    signal initialized()

    // A demo page's screenshots: the demo as it opens and after a few seconds
    // of play, both grabbed by the health check (tools/update-sample-pictures).
    // A narrow page puts the second below the first.
    // The size in pixels of the page is given, so the text is laid out
    // around them before they have loaded.
    function screenshots(name, width, height) {
        var size = "\" width=\"" + width + "\" height=\"" + height + "\">"
        return "<p><img src=\"" + imagePath + name + "-start.png" + size + "&nbsp; "
               + "<img src=\"" + imagePath + name + ".png" + size + "</p>"
    }

    // The entry a navigation position shows: home for -1, and the first demo
    // for 0 and for any other position before it.
    function entryAt(position) {
        if (position === -1)
            return homeData[0]
        if (position <= 0)
            return demoData[0]
        var category = categoryOf(position)
        return category.entries[position - category.offset]
    }

    // The category that holds a navigation position; null for home (-1).
    // Positions before the first entry belong to the first category, those
    // past the last entry to the last.
    function categoryOf(position) {
        if (position === -1)
            return null
        for (var i = 0; i < categories.length - 1; ++i) {
            if (position < categories[i].offset + categories[i].entries.length)
                return categories[i]
        }
        return categories[categories.length - 1]
    }

    // The navigation position of an entry of the categories; -1 for any other.
    function positionOf(entry) {
        for (var i = 0; i < categories.length; ++i) {
            var index = categories[i].entries.indexOf(entry)
            if (index !== -1)
                return categories[i].offset + index
        }
        return -1
    }

    function _numbered(list) {
        var offset = 0
        for (var i = 0; i < list.length; ++i) {
            list[i].offset = offset
            offset += list[i].entries.length
        }
        return list
    }

    // d:/test/sub/ -> d:/test/; "" once no slash is left.
    function getParentDirectory(path) {
        var text = path
        if (text.charAt(text.length - 1) === "/")
            text = text.substring(0, text.length - 1)
        var lastSlash = text.lastIndexOf("/")
        if (lastSlash < 0)
            return ""
        return text.substring(0, lastSlash + 1)
    }

    // For d:/test/sub/: level 0 is sub, 1 test, 2 d: and 3 "".
    function getParentDirectoryName(path, levels) {
        var parts = path.split("/")
        if (levels > parts.length - 2)
            return ""
        return parts[parts.length - 2 - levels]
    }

    function replaceStringContent(string, search, replacer) {
        return string.replace(search, replacer)
    }

    // Walks up from basePath to the first folder holding "demos/". Returns the
    // folder found ("" for none) and whether it is the kit's installation.
    function locateSamples(basePath) {
        var current = basePath
        var found = ""
        for (;;) {
            if (fileUtils.existsFileOrDirectoryIncludingResources(current + "demos/")) {
                found = current
                break
            }
            var parent = getParentDirectory(current)
            if (parent.length <= 1) {
                console.debug("ERROR: no demos found!")
                break
            }
            current = parent
        }

        var isMac = system.isPlatform(System.Mac)
        var foundInMacInstallation = false
        if (found === "") {
            // Where a macOS installation of the kit keeps the samples, seen from the launcher's bundle.
            var macInstallation = basePath + "../../../Examples/Nimbo/"
            if (fileUtils.existsFileOrDirectoryIncludingResources(macInstallation)) {
                found = macInstallation
                foundInMacInstallation = true
            }
        }

        var insideKit = false
        if (found !== "") {
            if (isMac) {
                insideKit = foundInMacInstallation
            } else {
                insideKit = getParentDirectoryName(found, 0) === "Nimbo"
                        && getParentDirectoryName(found, 1) === "Examples"
                console.debug(insideKit ? "LauncherData: running from the Nimbo SDK installation"
                                        : "LauncherData: running outside the Nimbo SDK installation")
            }
        }
        return { "path": found, "runFromNimboSDK": insideKit }
    }

    Component.onCompleted: {
        var base = fileUtils.applicationDirPath + "/"
        // A macOS bundle keeps its deployed folders in Resources, not beside the binary.
        if (system.isPlatform(System.Mac))
            base = replaceStringContent(base, "/Contents/MacOS/", "/Contents/Resources/")
        basePathNoScheme = base

        var result = locateSamples(base)
        if (result.path !== "") {
            runFromNimboSDK = result.runFromNimboSDK
            absolutePathOfDemos = result.path
            exampleAndDemoPath = fileUtils.getUrlByAddingSchemeToFilename(result.path)
        } else {
            console.debug("ERROR: demos folder not found!")
            // Nothing was assigned, so the entries' bindings must be told to settle.
            exampleAndDemoPathChanged()
        }
        initialized()
    }

    readonly property var navigationExamples: ({
        "type": "example",
        "title": "Navigation",
        "image": imagePath + "stack.png",
        "mainDirectory": exampleAndDemoPath + "appexamples/Navigation/",
        "xmainQmlFile": "Main.qml",
        "docLink": "apps/navigation.html",
        "content": "<p>Three ways to move between the pages of an app, each in a Nimbo <i>GameWindow</i> with Qt Quick Controls 1: "
                   + "a stack of pages that you go into and back out of, tabs along the bottom, and a drawer that slides in "
                   + "from the left edge.</p>",
        "examples": [
            {
                "title": "Stack",
                "mainDirectory": exampleAndDemoPath + "appexamples/Navigation/Stack/",
                "mainQmlFile": "Main.qml",
                "docLink": "apps/navigation.html#stack",
                "description": "<p>A list of planets in a <i>StackView</i>: a click pushes the planet's page with "
                               + "<i>stack.push()</i>, and the toolbar's arrow, the page's button or <i>Backspace</i> pops it. "
                               + "The toolbar shows the title of <i>currentItem</i> and the stack's <i>depth</i>.</p>",
                "imageSource": imagePath + "stack.png"
            },
            {
                "title": "Tabs",
                "mainDirectory": exampleAndDemoPath + "appexamples/Navigation/Tabs/",
                "mainQmlFile": "Main.qml",
                "docLink": "apps/navigation.html#tabs",
                "description": "<p>A <i>TabView</i> with its tabs at the bottom edge and a <i>TabViewStyle</i> in the "
                               + "<i>Theme</i>'s colours. The chosen tab is saved with <i>settings.setValue()</i>, so the app "
                               + "opens on the tab where you left it.</p>",
                "imageSource": imagePath + "tabs.png"
            },
            {
                "title": "Drawer",
                "mainDirectory": exampleAndDemoPath + "appexamples/Navigation/Drawer/",
                "mainQmlFile": "Main.qml",
                "docLink": "apps/navigation.html#drawer",
                "description": "<p>A navigation drawer made of plain Qt Quick items: the menu button or a drag from the left "
                               + "edge pulls the panel in (a <i>MouseArea</i> with <i>drag.target</i>), the shade darkens with "
                               + "it, and choosing a page or clicking the shade closes it again with a <i>Behavior</i> on "
                               + "<i>x</i>.</p>",
                "imageSource": imagePath + "drawer.png"
            }
        ]
    })

    readonly property var listExamples: ({
        "type": "example",
        "title": "Lists and Models",
        "image": imagePath + "xmlsections.png",
        "mainDirectory": exampleAndDemoPath + "appexamples/ListsAndModels/",
        "xmainQmlFile": "Main.qml",
        "docLink": "apps/lists-and-models.html",
        "content": "<p>A <i>ListView</i> shows any model through a delegate and groups it into sections. "
                   + "Here the models come from an XML file the example ships and from an SQLite table.</p>",
        "examples": [
            {
                "title": "XML Model and Sections",
                "mainDirectory": exampleAndDemoPath + "appexamples/ListsAndModels/XmlSections/",
                "mainQmlFile": "Main.qml",
                "docLink": "apps/lists-and-models.html#xml",
                "description": "<p>An <i>XmlListModel</i> reads <i>books.xml</i> beside the example: the query "
                               + "<i>/library/book</i> picks the books and one <i>XmlRole</i> per field takes title, author, "
                               + "year, rating and genre. The list's <i>section.property</i> is the genre; the delegate draws "
                               + "the stars.</p>",
                "imageSource": imagePath + "xmlsections.png"
            },
            {
                "title": "SQLite Model",
                "mainDirectory": exampleAndDemoPath + "appexamples/ListsAndModels/SqlModel/",
                "mainQmlFile": "Main.qml",
                "docLink": "apps/lists-and-models.html#sqlite",
                "description": "<p>Expenses in a table of a <i>LocalStorage</i> database (SQLite). A <i>ListModel</i> is "
                               + "filled from a <i>SELECT</i> after every change, sorted by category for the sections, with "
                               + "the total above. Add an expense below or remove one with its cross; all values go into the "
                               + "statements as bound parameters.</p>",
                "imageSource": imagePath + "sqlmodel.png"
            }
        ]
    })

    readonly property var appStorageExamples: ({
        "type": "example",
        "title": "App Storage",
        "image": imagePath + "settingsandstorage.png",
        "mainDirectory": exampleAndDemoPath + "appexamples/Storage/",
        "xmainQmlFile": "Main.qml",
        "docLink": "apps/storage.html",
        "content": "<p>What an app keeps between runs: the window's <i>settings</i>, a <i>Storage</i> of its own for any JSON "
                   + "value, and plain files in the user's documents folder through the engine's <i>fileUtils</i>.</p>",
        "examples": [
            {
                "title": "Settings and Storage",
                "mainDirectory": exampleAndDemoPath + "appexamples/Storage/SettingsAndStorage/",
                "mainQmlFile": "Main.qml",
                "docLink": "apps/storage.html#settings-and-storage",
                "description": "<p>The name and the two switches are <i>settings.username</i>, <i>soundEnabled</i> and "
                               + "<i>musicEnabled</i>, saved the moment they change. The bookmarks and the number of starts are "
                               + "a JSON array and a number in a <i>Storage</i> with its own <i>databaseName</i>. Close the "
                               + "window and start it again: everything is still there.</p>",
                "imageSource": imagePath + "settingsandstorage.png"
            },
            {
                "title": "Files",
                "mainDirectory": exampleAndDemoPath + "appexamples/Storage/Files/",
                "mainQmlFile": "Main.qml",
                "docLink": "apps/storage.html#files",
                "description": "<p>Text notes as files in a folder of the documents folder: <i>fileUtils.writeFile()</i> saves, "
                               + "<i>listFiles()</i> lists, <i>readFile()</i> reads one back and <i>removeDir()</i> deletes the "
                               + "folder. A note's name may hold letters, digits, blanks, \"-\" and \"_\" only, so no name "
                               + "reaches outside the folder.</p>",
                "imageSource": imagePath + "files.png"
            }
        ]
    })

    readonly property var nativeDialogExamples: ({
        "type": "example",
        "title": "Native Dialogs and Links",
        "image": imagePath + "messageandinput.png",
        "mainDirectory": exampleAndDemoPath + "appexamples/NativeDialogs/",
        "xmainQmlFile": "Main.qml",
        "docLink": "apps/native-utils.html",
        "content": "<p>The engine's <i>nativeUtils</i> shows the platform's own message boxes and text input and hands web "
                   + "addresses and e-mails to the desktop's browser and mail program. Dialog answers come back as signals.</p>",
        "examples": [
            {
                "title": "Message Box and Text Input",
                "mainDirectory": exampleAndDemoPath + "appexamples/NativeDialogs/MessageAndInput/",
                "mainQmlFile": "Main.qml",
                "docLink": "apps/native-utils.html#dialogs",
                "description": "<p><i>nativeUtils.displayMessageBox()</i> with OK alone and with OK and Cancel, and "
                               + "<i>displayTextInput()</i> for a name. A <i>Connections</i> on <i>nativeUtils</i> takes "
                               + "<i>messageBoxFinished</i> and <i>textInputFinished</i> and writes each answer to the log.</p>",
                "imageSource": imagePath + "messageandinput.png"
            },
            {
                "title": "Links and E-Mail",
                "mainDirectory": exampleAndDemoPath + "appexamples/NativeDialogs/LinksAndEmail/",
                "mainQmlFile": "Main.qml",
                "docLink": "apps/native-utils.html#links",
                "description": "<p><i>nativeUtils.openUrl()</i> opens a web address in the default browser; only http and "
                               + "https addresses are passed on. <i>nativeUtils.sendEmail()</i> opens a new message to one "
                               + "address with the subject and text filled in.</p>",
                "imageSource": imagePath + "linksandemail.png"
            }
        ]
    })

    readonly property var networkExamples: ({
        "type": "example",
        "title": "Network",
        "image": imagePath + "websocketecho.png",
        "mainDirectory": exampleAndDemoPath + "appexamples/Network/",
        "xmainQmlFile": "Main.qml",
        "docLink": "apps/network.html",
        "content": "<p>Talking over the network from QML with nothing to set up first: a WebSocket to a server that the example "
                   + "starts on this computer, and an <i>XMLHttpRequest</i> for a file that the example ships.</p>",
        "examples": [
            {
                "title": "WebSocket Echo",
                "mainDirectory": exampleAndDemoPath + "appexamples/Network/WebSocketEcho/",
                "mainQmlFile": "Main.qml",
                "docLink": "apps/network.html#websocket",
                "description": "<p>A <i>WebSocketServer</i> of Qt WebSockets listens on 127.0.0.1 at a port the system picks; "
                               + "a <i>WebSocket</i> client connects to its <i>url</i>. The server answers every message "
                               + "turned around, and the log shows both sides.</p>",
                "imageSource": imagePath + "websocketecho.png"
            },
            {
                "title": "Request a Local File",
                "mainDirectory": exampleAndDemoPath + "appexamples/Network/LocalRequest/",
                "mainQmlFile": "Main.qml",
                "docLink": "apps/network.html#xmlhttprequest",
                "description": "<p>An <i>XMLHttpRequest</i> GET for <i>forecast.json</i> beside the example, exactly as a "
                               + "web service would be asked. The answer is parsed with <i>JSON.parse</i> and fills a "
                               + "<i>ListModel</i>; what is not a forecast is reported, not shown.</p>",
                "imageSource": imagePath + "localrequest.png"
            }
        ]
    })

    readonly property var photoViewer: ({
        "type": "demo",
        "title": "Photo Viewer",
        "image": imagePath + "photoviewer.png",
        "mainDirectory": exampleAndDemoPath + "appdemos/PhotoViewer/",
        "mainQmlFile": "qml/PhotoViewerMain.qml",
        "projectFile": "PhotoViewer.pro",
        "docLink": "appdemos/photo-viewer.html",
        "content": "<p>Look through a folder of pictures: press <i>Open Folder…</i> and choose one, pick a picture from the thumbnails "
                   + "on the left, then zoom with the wheel, the <i>+</i> and <i>−</i> buttons or a pinch, and drag to pan. "
                   + "The arrow keys go to the next or previous picture. The app opens the folder you chose last, and the "
                   + "first time a few pictures that come with the kit.</p>"
                   + screenshots("photoviewer", 240, 160)
                   + "<h2>How it is built</h2>"
                   + "<ul><li>Qt Quick Controls 1 inside a Nimbo <i>GameWindow</i>; the folder is chosen with the <i>FileDialog</i> "
                   + "of Qt Quick Dialogs.</li>"
                   + "<li>The engine's <i>fileUtils.listFiles</i> lists the folder's pictures, whatever characters its name holds; "
                   + "each thumbnail is an <i>Image</i> decoded small and off the main thread (<i>sourceSize</i>, <i>asynchronous</i>).</li>"
                   + "<li>The picture sits in a <i>Flickable</i> for panning; zooming keeps the point under the wheel or the pinch "
                   + "where it is.</li>"
                   + "<li>The folder is kept in a Nimbo <i>Storage</i>, and checked with <i>fileUtils</i> at the next start.</li></ul>"
    })

    readonly property var recipeBox: ({
        "type": "demo",
        "title": "Recipe Box",
        "image": imagePath + "recipebox.png",
        "mainDirectory": exampleAndDemoPath + "appdemos/RecipeBox/",
        "mainQmlFile": "qml/RecipeBoxMain.qml",
        "projectFile": "RecipeBox.pro",
        "docLink": "appdemos/recipe-box.html",
        "content": "<p>A cookbook that fits any screen. On a desktop it shows the recipes, the ingredients and the steps side by side; "
                   + "choose a tablet in the <i>Resolution</i> menu (<i>Ctrl+7</i>, <i>Ctrl+8</i>) and it shows two panes, "
                   + "choose a phone (<i>Ctrl+1</i> to <i>Ctrl+6</i>) and a recipe takes the whole window. "
                   + "<i>Aa</i> switches to dark mode, changes the tint and the text size, and the app keeps your choice.</p>"
                   + screenshots("recipebox", 240, 152)
                   + "<h2>How it is built</h2>"
                   + "<ul><li>Every size is given in density-independent units, <i>dp()</i> and <i>sp()</i> of the <i>GameWindow</i>, "
                   + "so a control is as large on every screen.</li>"
                   + "<li>A window of a device's size shows the app at that device's density (its <i>uiScale</i>), and the layout "
                   + "follows the window's diagonal in inches (<i>diameterInInches</i>, <i>tablet</i>).</li>"
                   + "<li>The colours are the <i>Theme</i> singleton of <i>NimboApps</i>; the look is kept in a Nimbo <i>Storage</i>.</li></ul>"
    })

    readonly property var levelsAndScenesExamples: ({
        "type": "example",
        "title": "Levels and Scene Import",
        "image": imagePath + "sceneimport.png",
        "mainDirectory": exampleAndDemoPath + "examples/LevelsAndScenes/",
        "xmainQmlFile": "Main.qml",
        "docLink": "levels.html",
        "content": "<p>Levels from files and from players: a <i>RubeParser</i> builds a level from a physics scene exported "
                   + "in the JSON format of the RUBE scene editor, with bodies, fixtures, pictures and revolute joints; "
                   + "a <i>LevelEditor</i> saves, loads, duplicates, removes and exports levels with their entities, "
                   + "kept in local storage.</p>",
        "examples": [
            {
                "title": "Scene Import",
                "mainDirectory": exampleAndDemoPath + "examples/LevelsAndScenes/SceneImport/",
                "mainQmlFile": "Main.qml",
                "docLink": "levels.html#scene-import",
                "description": "<p>A machine imported from a scene file of its own: a ball drops on a seesaw held by a "
                               + "revolute joint with limits and throws the crates, a motorised paddle wheel stirs pebbles, "
                               + "and a bumper made by the game's own <i>Bouncer.qml</i>, named in the file by the custom "
                               + "property <i>qmlType</i>, counts its hits. Pictures follow their bodies. <i>R</i> imports the "
                               + "scene again, <i>D</i> shows the physics shapes.</p>",
                "imageSource": imagePath + "sceneimport.png"
            },
            {
                "title": "Level Editor",
                "mainDirectory": exampleAndDemoPath + "examples/LevelsAndScenes/LevelEditor/",
                "mainQmlFile": "Main.qml",
                "docLink": "levels.html#level-editor",
                "description": "<p>Click into the level to place blocks and balls, and <i>Play</i> to let them fall. "
                               + "<i>Save</i> keeps the level in local storage, <i>New</i> starts an empty one, "
                               + "<i>Duplicate</i> saves a copy, <i>Remove</i> deletes it, <i>Export</i> writes it as a JSON "
                               + "file to the documents folder; the list loads any saved level again.</p>",
                "imageSource": imagePath + "leveleditor.png"
            }
        ]
    })

    readonly property var towerToppler: ({
        "type": "demo",
        "title": "Tower Toppler",
        "image": imagePath + "towertoppler.png",
        "mainDirectory": exampleAndDemoPath + "demos/TowerToppler/",
        "mainQmlFile": "qml/TowerTopplerMain.qml",
        "projectFile": "TowerToppler.pro",
        "complexity": "Advanced",
        "docLink": "demos/tower-toppler.html",
        "tutorialLink": "levels.html",
        "content": "<p>Knock every red target off its tower with the stones of your sling: drag back and let go to aim and throw, "
                   + "or press <i>Space</i> for the sling's own throw. Three stones a level, three levels; every target is worth 100 points "
                   + "and every stone left over 50, and the best score stays. In the <i>Workshop</i> you build a level of your own "
                   + "from crates and targets, save it and play it again whenever you like.</p>"
                   + screenshots("towertoppler", 390, 234)
                   + "<h2>How it is built</h2>"
                   + "<ul><li>Every level is a physics scene file in the JSON format of the RUBE scene editor, imported by a "
                   + "<i>RubeParser</i>: ground, crates with their pictures, a swinging arm on a <i>RevoluteJoint</i> with limits, and "
                   + "targets made by the game's own <i>Target.qml</i>, named in the file by the custom property <i>qmlType</i>.</li>"
                   + "<li>A <i>CameraNimbo</i> follows the stone across a field twice as wide as the window.</li>"
                   + "<li>A target counts as knocked off on a <i>beginContact</i> with the ground or a stone, or when it left its place; "
                   + "the game checks on the world's <i>stepped</i> signal, so its clock is the engine's loop.</li>"
                   + "<li>The workshop places <i>EntityBase</i> entities and a <i>LevelEditor</i> saves them as a level in local storage "
                   + "and loads them again over the workshop's scene.</li>"
                   + "<li>Pictures and sounds are the kit's own, made by <i>tools/make-scene-files</i> and <i>tools/synth-sounds</i>.</li></ul>"
    })

    readonly property var nebulaStrike: ({
        "type": "demo",
        "title": "Nebula Strike",
        "image": imagePath + "nebulastrike.png",
        "mainDirectory": exampleAndDemoPath + "demos/NebulaStrike/",
        "mainQmlFile": "qml/NebulaStrikeMain.qml",
        "projectFile": "NebulaStrike.pro",
        "complexity": "Advanced",
        "docLink": "demos/nebula-strike.html",
        "tutorialLink": "entities-and-colliders.html",
        "content": "<p>Fly through three stages of space and shoot down what comes. The arrow keys fly the ship and <i>Space</i>, held, "
                   + "shoots; on a touch screen the joystick flies and the <i>Fire</i> button shoots. Fighters come in waves along their "
                   + "paths and shoot back, drones steer towards you; some leave a power-up behind: a spread of three shots, a shield or "
                   + "an extra life. Every stage ends with a mothership. A cleared stage stays open on the title screen, and the best "
                   + "score stays too.</p>"
                   + screenshots("nebulastrike", 347, 260)
                   + "<h2>How it is built</h2>"
                   + "<ul><li>Enemies, shots, power-ups and explosions are pooled <i>EntityBase</i> entities of an <i>EntityManager</i>: a "
                   + "whole stage reuses a few dozen objects.</li>"
                   + "<li>Every hit is a <i>beginContact</i> of two sensor colliders in a <i>PhysicsWorld</i>, sorted by collision "
                   + "categories: the player's shots meet only enemies, the enemies' shots only the player.</li>"
                   + "<li>Fighters fly their wave's waypoints with <i>PathMovement</i>; drones and the mothership move with "
                   + "<i>MovementAnimation</i>, the drones steering towards the player's height.</li>"
                   + "<li>The background is three <i>ParallaxItem</i> layers scrolling at their own speeds; explosions are "
                   + "<i>ParticleNimbo</i> bursts from a particle file; the art is one texture-packer atlas drawn by the kit's own "
                   + "script, shown with <i>TexturePackerAnimatedSpriteNimbo</i>.</li>"
                   + "<li>The stages and their waves are a JSON file; the waves, enemy fire and the scrolling run on the world's "
                   + "<i>stepped</i> signal, and the stages reached and the best score are kept in the window's <i>settings</i>.</li></ul>"
    })

    readonly property var balloonPop: ({
        "type": "demo",
        "title": "Balloon Pop",
        "image": imagePath + "balloonpop.png",
        "mainDirectory": exampleAndDemoPath + "demos/BalloonPop/",
        "mainQmlFile": "qml/BalloonPopMain.qml",
        "projectFile": "BalloonPop.pro",
        "complexity": "Simple",
        "docLink": "demos/balloon-pop.html",
        "content": "<p>Touch the balloons before they float away: coloured ones give a point, gold ones rise faster and give five. "
                   + "Never touch a spiked ball. Every balloon that escapes and every spiked ball touched costs one of five lives; "
                   + "the longer a round lasts, the more balloons rise, and the faster. The best score stays.</p>"
                   + screenshots("balloonpop", 347, 260)
                   + "<h2>How it is built</h2>"
                   + "<ul><li>Balloons and their bursts are pooled <i>EntityBase</i> entities of an <i>EntityManager</i>: a long round "
                   + "reuses a few dozen objects.</li>"
                   + "<li>Each balloon's swaying string is a <i>TexturePackerAnimatedSpriteNimbo</i> animation from the demo's own atlas.</li>"
                   + "<li>A balloon that rises out of the scene touches the sky, a sensor <i>BoxCollider</i> in a <i>PhysicsWorld</i>: "
                   + "escapes are contacts of colliders.</li>"
                   + "<li>A pop bursts into shreds of the balloon's colour, a <i>ParticleNimbo</i> effect, with a <i>SoundEffectNimbo</i> "
                   + "that follows the sound switch of the window's <i>settings</i>.</li>"
                   + "<li>Balloons rise and bursts fade on the world's <i>stepped</i> signal, so the game's clock is the engine's loop; "
                   + "the best score is kept in the <i>settings</i>.</li></ul>"
    })

    readonly property var towerStack: ({
        "type": "demo",
        "title": "Tower Stack",
        "image": imagePath + "towerstack.png",
        "mainDirectory": exampleAndDemoPath + "demos/TowerStack/",
        "mainQmlFile": "qml/TowerStackMain.qml",
        "projectFile": "TowerStack.pro",
        "complexity": "Simple",
        "docLink": "demos/tower-stack.html",
        "content": "<p>The crane swings a crate to and fro: press <i>Space</i> or touch to let it go, and build the tallest tower you can. "
                   + "A crate that lands on the tower scores a point, one right above the crate below scores three, and the crane swings "
                   + "faster as the tower grows. Three crates on the ground end the game; the best score stays.</p>"
                   + screenshots("towerstack", 347, 260)
                   + "<h2>How it is built</h2>"
                   + "<ul><li>Every crate is a pooled <i>EntityBase</i> with a dynamic <i>BoxCollider</i> in a <i>PhysicsWorld</i> with gravity: "
                   + "the tower really stacks, leans and can fall.</li>"
                   + "<li>A landing is the first <i>beginContact</i> of a crate with the base or another crate; a crate that reaches the "
                   + "ground is lost. No overlap test of its own.</li>"
                   + "<li>Crates, the crane's claw and the star of a perfect landing are <i>TexturePackerAnimatedSpriteNimbo</i> frames "
                   + "from the demo's atlas; dust puffs are <i>ParticleNimbo</i> effects, pooled like the crates.</li>"
                   + "<li>The crane swings and the view follows the tower upwards on the world's <i>stepped</i> signal; sounds are "
                   + "<i>SoundEffectNimbo</i> effects that follow the sound switch, and the best score is kept in the <i>settings</i>.</li></ul>"
    })

    readonly property var pong: ({
        "type": "demo",
        "title": "Pong",
        "image": imagePath + "pong.png",
        "mainDirectory": exampleAndDemoPath + "demos/Pong/",
        "mainQmlFile": "qml/PongMain.qml",
        "projectFile": "Pong.pro",
        "complexity": "Simple",
        "docLink": "demos/pong.html",
        "content": "<p>Pong for two players at one keyboard: <i>W</i> and <i>S</i> move the left paddle, the <i>Up</i> and <i>Down</i> "
                   + "arrows the right one. The ball speeds up with every hit and leaves a paddle the steeper the nearer its end it "
                   + "was hit. The first to seven points wins; the longest rally stays.</p>"
                   + screenshots("pong", 347, 260)
                   + "<h2>How it is built</h2>"
                   + "<ul><li>The ball is a pooled <i>EntityBase</i> with a bouncing <i>CircleCollider</i> in a <i>PhysicsWorld</i>; "
                   + "it bounces off the walls by itself, and paddle hits and goals are <i>beginContact</i>s of colliders.</li>"
                   + "<li>The paddles are kinematic <i>BoxCollider</i>s driven by one <i>TwoAxisController</i> that holds both players' "
                   + "keys as input actions.</li>"
                   + "<li>The spinning ball and the paddles are <i>TexturePackerAnimatedSpriteNimbo</i> frames from the demo's atlas; "
                   + "hits throw <i>ParticleNimbo</i> sparks, pooled too.</li>"
                   + "<li>Serves wait on the world's <i>stepped</i> signal; sounds are <i>SoundEffectNimbo</i> effects that follow the "
                   + "sound switch, and the longest rally is kept in the <i>settings</i>.</li></ul>"
    })

    readonly property var snake: ({
        "type": "demo",
        "title": "Snake",
        "image": imagePath + "snake.png",
        "mainDirectory": exampleAndDemoPath + "demos/Snake/",
        "mainQmlFile": "qml/SnakeMain.qml",
        "projectFile": "Snake.pro",
        "complexity": "Simple",
        "docLink": "demos/snake.html",
        "content": "<p>Steer the snake with the arrow keys, or touch beside its head, and eat the apples: each one makes it a piece "
                   + "longer and a little faster. Running into a wall or into its own body ends the game; the best score stays.</p>"
                   + screenshots("snake", 347, 260)
                   + "<h2>How it is built</h2>"
                   + "<ul><li>The snake moves one cell at a time on the world's <i>stepped</i> signal, every few steps and more often "
                   + "with every apple: grid movement on the engine's loop.</li>"
                   + "<li>Its head is the one dynamic <i>BoxCollider</i>; what it runs into, an apple, a wall or its own body, is a "
                   + "<i>beginContact</i>, never a comparison of cells.</li>"
                   + "<li>The body's pieces and the apples are pooled <i>EntityBase</i> entities; the head's tongue and the apple's "
                   + "glint are <i>TexturePackerAnimatedSpriteNimbo</i> animations from the demo's atlas.</li>"
                   + "<li>An apple eaten bursts into <i>ParticleNimbo</i> sparks; the arrow keys come through a <i>TwoAxisController</i>; "
                   + "sounds follow the sound switch and the best score is kept in the <i>settings</i>.</li></ul>"
    })

    readonly property var chopper: ({
        "type": "demo",
        "title": "Chopper",
        "image": imagePath + "chopper.png",
        "mainDirectory": exampleAndDemoPath + "demos/Chopper/",
        "mainQmlFile": "qml/ChopperMain.qml",
        "projectFile": "Chopper.pro",
        "complexity": "Simple",
        "docLink": "demos/chopper.html",
        "content": "<p>One button flies the helicopter: hold <i>Space</i>, or touch and hold, to climb, and let go to sink. Fly through "
                   + "the cave past the rock columns and take the coins on the way; the cave gets faster and its columns longer the "
                   + "further you get. The best score stays.</p>"
                   + screenshots("chopper", 347, 260)
                   + "<h2>How it is built</h2>"
                   + "<ul><li>The helicopter is a dynamic <i>BoxCollider</i> under gravity; the button pushes it up with "
                   + "<i>applyLinearImpulse</i> on every step of the <i>PhysicsWorld</i> it is held.</li>"
                   + "<li>Rock columns and coins are pooled <i>EntityBase</i> entities, made ahead and returned to the pool behind; "
                   + "crashes and coins are <i>beginContact</i>s of colliders.</li>"
                   + "<li>The mountains behind are two <i>ParallaxItem</i> layers that move at a fifth and a half of the level's pace.</li>"
                   + "<li>The rotor and the coins spin in <i>TexturePackerAnimatedSpriteNimbo</i> animations from the demo's atlas; "
                   + "a crash and a coin burst into <i>ParticleNimbo</i> effects; the engine's hum, the coins and the crash are "
                   + "<i>SoundEffectNimbo</i> effects that follow the sound switch, and the best score is kept in the <i>settings</i>.</li></ul>"
    })

    readonly property var memory: ({
        "type": "demo",
        "title": "Memory",
        "image": imagePath + "memory.png",
        "mainDirectory": exampleAndDemoPath + "demos/Memory/",
        "mainQmlFile": "qml/MemoryMain.qml",
        "projectFile": "Memory.pro",
        "complexity": "Simple",
        "docLink": "demos/memory.html",
        "content": "<p>Sixteen cards lie face down, two of each symbol. Touch two: a pair stays up, two that differ turn back. "
                   + "Find all eight pairs in as little time and as few moves as you can; the best time and the fewest moves stay.</p>"
                   + screenshots("memory", 347, 260)
                   + "<h2>How it is built</h2>"
                   + "<ul><li>The cards are pooled <i>EntityBase</i> entities of an <i>EntityManager</i>: every new deal turns over "
                   + "the same sixteen objects.</li>"
                   + "<li>A card turns about its upright middle by a <i>MovementAnimation</i> on the engine's loop, with its back and "
                   + "face as <i>TexturePackerAnimatedSpriteNimbo</i> frames from the demo's atlas.</li>"
                   + "<li>The round's clock is a <i>MovementAnimation</i> too, so pausing the game stops it; a pair found sparkles "
                   + "with a pooled <i>ParticleNimbo</i> effect.</li>"
                   + "<li>Nothing here collides, so the game needs no physics world: a touch is a <i>MouseArea</i> on the card.</li>"
                   + "<li>Sounds are <i>SoundEffectNimbo</i> effects that follow the sound switch; the best time and the fewest moves "
                   + "are kept in the window's <i>settings</i>.</li></ul>"
    })

    readonly property var match3: ({
        "type": "demo",
        "title": "Match-3",
        "image": imagePath + "match3.png",
        "mainDirectory": exampleAndDemoPath + "demos/Match3/",
        "mainQmlFile": "qml/Match3Main.qml",
        "projectFile": "Match3.pro",
        "complexity": "Medium",
        "docLink": "demos/match-3.html",
        "content": "<p>Touch a jewel and then a neighbour to swap them, and line up three or more of a kind. They shatter, the jewels "
                   + "above fall into the gap and new ones fall in from above; lines those make count again, more with every cascade. "
                   + "Twenty moves a round, and a swap that lines nothing up is undone for free. The best score stays.</p>"
                   + screenshots("match3", 347, 260)
                   + "<h2>How it is built</h2>"
                   + "<ul><li>The board is a grid of pooled <i>EntityBase</i> jewels: cleared jewels go to the pool and come back as "
                   + "the new ones from above.</li>"
                   + "<li>Every swap and fall is a <i>MovementAnimation</i> on the engine's loop, with a bound that stops it on its "
                   + "cell; the board is judged again once every jewel is at rest, which makes the cascades.</li>"
                   + "<li>Jewels and the glow of the chosen one are <i>TexturePackerAnimatedSpriteNimbo</i> frames from the demo's "
                   + "atlas; cleared jewels shatter into <i>ParticleNimbo</i> splinters.</li>"
                   + "<li>A grid game has nothing that collides, so it needs no physics world; lines are found on the grid.</li>"
                   + "<li>Sounds are <i>SoundEffectNimbo</i> effects that follow the sound switch; the best score is kept in the "
                   + "window's <i>settings</i>.</li></ul>"
    })

    readonly property var moleMayhem: ({
        "type": "demo",
        "title": "Mole Mayhem",
        "image": imagePath + "molemayhem.png",
        "mainDirectory": exampleAndDemoPath + "demos/MoleMayhem/",
        "mainQmlFile": "qml/MoleMayhemMain.qml",
        "projectFile": "MoleMayhem.pro",
        "complexity": "Simple",
        "docLink": "demos/mole-mayhem.html",
        "content": "<p>Moles pop out of nine holes: whack each one with a click, or with its number key laid out like a keypad "
                   + "(<i>7 8 9</i> is the top row), before it hides again. Hits in a row raise the combo up to 5x, a miss or an "
                   + "escaped mole breaks it, and a golden mole is worth five. The round lasts 40 seconds and gets quicker as "
                   + "its clock runs down; the best score stays.</p>"
                   + screenshots("molemayhem", 347, 260)
                   + "<h2>How it is built</h2>"
                   + "<ul><li>Every mole is a pooled <i>EntityBase</i> of an <i>EntityManager</i>, so a round reuses a handful of objects.</li>"
                   + "<li>Its rising, looking about and dizzy animations are frames of one atlas, played by a "
                   + "<i>TexturePackerAnimatedSpriteNimbo</i>; the mole and its golden variation are drawn by <i>tools/art/make_mole_sheet.py</i>.</li>"
                   + "<li>The hammer asks the <i>PhysicsWorld</i> what lies under the blow with <i>bodyAt()</i>: each mole has a "
                   + "sensor <i>BoxCollider</i> that is active only while it can be hit.</li>"
                   + "<li>The round's clock, the moles' lives and the hammer's swing move on the world's <i>stepped</i> signal, "
                   + "so the engine's loop is the game's clock.</li>"
                   + "<li>Particles burst on a hit, the sounds follow the sound setting, and the best score is kept in the "
                   + "window's <i>settings</i>.</li></ul>"
    })

    readonly property var skyHopper: ({
        "type": "demo",
        "title": "Sky Hopper",
        "image": imagePath + "skyhopper.png",
        "mainDirectory": exampleAndDemoPath + "demos/SkyHopper/",
        "mainQmlFile": "qml/SkyHopperMain.qml",
        "projectFile": "SkyHopper.pro",
        "complexity": "Simple",
        "docLink": "demos/sky-hopper.html",
        "content": "<p>The bird bounces off every cloud it lands on: steer it with the <i>left</i> and <i>right</i> arrow keys, "
                   + "or hold the mouse on either half of the window, and climb as high as you can. Clouds let it through from "
                   + "below, flying out at one side brings it in at the other, the clouds lie further apart the higher you get, "
                   + "and falling out of the view ends the climb. The best height stays.</p>"
                   + screenshots("skyhopper", 195, 260)
                   + "<h2>How it is built</h2>"
                   + "<ul><li>One-way clouds: in the <i>PhysicsWorld</i>'s <i>preSolve</i> a contact is switched off unless the bird "
                   + "comes down onto the cloud's top, and a contact that stays on makes it bounce after the step.</li>"
                   + "<li>A <i>CameraNimbo</i> follows the climb upwards only, by its free position over a level 100 000 pixels high.</li>"
                   + "<li>Clouds are pooled entities of an <i>EntityManager</i>: new ones come above the view and those left below "
                   + "go back to the pool.</li>"
                   + "<li>The bird is steered by a <i>TwoAxisController</i>; every landing puffs particles and plays a sound "
                   + "that follows the sound setting.</li>"
                   + "<li>The best height is kept in the window's <i>settings</i>.</li></ul>"
    })

    readonly property var fruitSlicer: ({
        "type": "demo",
        "title": "Fruit Slicer",
        "image": imagePath + "fruitslicer.png",
        "mainDirectory": exampleAndDemoPath + "demos/FruitSlicer/",
        "mainQmlFile": "qml/FruitSlicerMain.qml",
        "projectFile": "FruitSlicer.pro",
        "complexity": "Simple",
        "docLink": "demos/fruit-slicer.html",
        "content": "<p>Fruit flies up from below: swipe across it with the mouse or a finger to slice it before it falls back. "
                   + "Three or more fruits in one swipe score double. Let three fall, or slice a bomb, and the game is over; "
                   + "the volleys grow the longer you last, and the best score stays.</p>"
                   + screenshots("fruitslicer", 347, 260)
                   + "<h2>How it is built</h2>"
                   + "<ul><li>Fruit and bombs are pooled entities of an <i>EntityManager</i>, thrown as sensor bodies into a "
                   + "<i>PhysicsWorld</i> with gravity; a volley reuses the fruit of the ones before.</li>"
                   + "<li>The blade finds what it cuts with <i>world.rayCast()</i> along its path between two pointer moves, so a "
                   + "fast swipe misses nothing; the cut fruit is gathered first and changed only after the ray is done.</li>"
                   + "<li>The swipe's trail is a <i>Canvas</i> of its last points, aged on the world's <i>stepped</i> signal, and "
                   + "every cut bursts juice particles of the fruit's colour.</li>"
                   + "<li>Sounds follow the sound setting, and the best score is kept in the window's <i>settings</i>.</li></ul>"
    })

    readonly property var parking: ({
        "type": "demo",
        "title": "Parking",
        "image": imagePath + "parking.png",
        "mainDirectory": exampleAndDemoPath + "demos/Parking/",
        "mainQmlFile": "qml/ParkingMain.qml",
        "projectFile": "Parking.pro",
        "complexity": "Simple",
        "docLink": "demos/parking.html",
        "content": "<p>Drive the yellow car into the green bay and stop there, lined up, before the clock runs out. Click or hold "
                   + "the mouse where the car should go and it steers there by itself, reversing when the point lies behind it; "
                   + "the arrow keys drive it too. Every bump into a parked car or the kerb is a dent, and the third dent ends "
                   + "the game. Each level parks more cars and gives less time, and the best score stays.</p>"
                   + screenshots("parking", 347, 260)
                   + "<h2>How it is built</h2>"
                   + "<ul><li>A <i>MoveToPointHelper</i> inside the car says how to steer towards the point, like a two-axis "
                   + "controller; the car turns its outputs into the velocity and turn of its body, only while it rolls.</li>"
                   + "<li>Parked cars and kerbs are static bodies; every dent is a <i>beginContact</i> of the car's box.</li>"
                   + "<li>The car's body has two fixtures: its box and a small sensor pin in its middle, which must touch the "
                   + "sensor in the middle of the free bay for the car to count as parked.</li>"
                   + "<li>Parked cars are pooled entities of an <i>EntityManager</i>; the clock moves on the world's <i>stepped</i> signal.</li>"
                   + "<li>Sparks fly at a bump, sounds follow the sound setting, and the best score is kept in the window's "
                   + "<i>settings</i>.</li></ul>"
    })

    readonly property var towerDefence: ({
        "type": "demo",
        "title": "Tower Defence",
        "image": imagePath + "towerdefence.png",
        "mainDirectory": exampleAndDemoPath + "demos/TowerDefence/",
        "mainQmlFile": "qml/TowerDefenceMain.qml",
        "projectFile": "TowerDefence.pro",
        "complexity": "Medium",
        "docLink": "demos/tower-defence.html",
        "content": "<p>Waves of creeps walk the road from left to right. Click a pad beside the road to build a tower there, select a "
                   + "tower to <i>Upgrade</i> it (more range, damage and pace, up to level three) or <i>Sell</i> it for half of what "
                   + "went into it, and let no more than ten creeps through. Kills pay gold and score, every cleared wave pays a "
                   + "bonus, and <i>Space</i> or <i>Next wave</i> calls the next one early for extra gold. From the third wave, "
                   + "tough brutes walk among the quick runners; the best score stays.</p>"
                   + screenshots("towerdefence", 347, 260)
                   + "<h2>How it is built</h2>"
                   + "<ul><li>Creeps walk the road's waypoints with a <i>PathMovement</i>; creeps and shots are pooled entities of an "
                   + "<i>EntityManager</i>, so long waves reuse the same objects.</li>"
                   + "<li>A tower's range is a sensor <i>CircleCollider</i>: the creeps whose contacts began and have not ended are "
                   + "the ones it can shoot, and it aims at the one furthest along.</li>"
                   + "<li>Shots home in on their creep, set going on every world step, and hit on a <i>beginContact</i>, sorted by "
                   + "collision categories.</li>"
                   + "<li>Waves, spawns and the towers' fire move on the world's <i>stepped</i> signal; the upgrade and sell buttons "
                   + "are <i>SimpleButton</i>s that leave the keys with the scene.</li>"
                   + "<li>Kills burst into particles, sounds follow the sound setting, and the best score is kept in the window's "
                   + "<i>settings</i>.</li></ul>"
    })

    readonly property var soundPathsCameraExamples: ({
        "type": "example",
        "title": "Sound, Paths and Camera",
        "image": imagePath + "parallaxlayers.png",
        "mainDirectory": exampleAndDemoPath + "examples/SoundPathsCamera/",
        "xmainQmlFile": "Main.qml",
        "docLink": "sound-paths-camera.html",
        "content": "<p>What makes a level feel alive: <i>BackgroundMusic</i> and <i>SoundEffectNimbo</i> play the game's sounds "
                   + "and obey the player's sound and music settings; a <i>PathMovement</i> walks an entity along waypoints; "
                   + "<i>ParallaxItem</i> and <i>ParallaxScrollingBackground</i> give a side view its depth; "
                   + "a <i>CameraNimbo</i> shows a level larger than the window. The sounds are the kit's own, synthesized by "
                   + "<i>tools/synth-sounds</i>.</p>",
        "examples": [
            {
                "title": "Music and Sound Effects",
                "mainDirectory": exampleAndDemoPath + "examples/SoundPathsCamera/MusicAndEffects/",
                "mainQmlFile": "Main.qml",
                "docLink": "sound-paths-camera.html#music-and-sound-effects",
                "description": "<p>A looping tune in a <i>BackgroundMusic</i>, three one-shot effects and a looping engine, each a "
                               + "<i>SoundEffectNimbo</i>. The two switches write <i>settings.musicEnabled</i> and "
                               + "<i>settings.soundEnabled</i>: switched off, the music pauses and the engine stops; switched on, what "
                               + "was playing goes on. The switches are stored, so they hold at the next start.</p>",
                "imageSource": imagePath + "musicandeffects.png"
            },
            {
                "title": "Path Patrol",
                "mainDirectory": exampleAndDemoPath + "examples/SoundPathsCamera/PathPatrol/",
                "mainQmlFile": "Main.qml",
                "docLink": "sound-paths-camera.html#path-movement",
                "description": "<p>Three guards on their rounds, each an entity with a <i>PathMovement</i> over its own "
                               + "<i>waypoints</i>: one endless, one three times round and one once along an open route. Each turns "
                               + "the shortest way towards its next waypoint and counts its <i>waypointReached</i> signals. The "
                               + "buttons pause, resume and reset them all.</p>",
                "imageSource": imagePath + "pathpatrol.png"
            },
            {
                "title": "Parallax Layers",
                "mainDirectory": exampleAndDemoPath + "examples/SoundPathsCamera/ParallaxLayers/",
                "mainQmlFile": "Main.qml",
                "docLink": "sound-paths-camera.html#parallax",
                "description": "<p>A level scrolled by a <i>MovementAnimation</i> on the game loop, with the <i>left</i> and "
                               + "<i>right</i> arrow keys or on its own. Three rows of hills are <i>ParallaxItem</i>s at the ratios "
                               + "0.15, 0.4 and 0.75 of the level's movement, and the sun at 0 stays put. Behind them, clouds drift by "
                               + "themselves on a <i>ParallaxScrollingBackground</i>: one picture, its second copy mirrored, so it "
                               + "tiles without a seam.</p>",
                "imageSource": imagePath + "parallaxlayers.png"
            },
            {
                "title": "Camera",
                "mainDirectory": exampleAndDemoPath + "examples/SoundPathsCamera/CameraFollow/",
                "mainQmlFile": "Main.qml",
                "docLink": "sound-paths-camera.html#camera",
                "description": "<p>A level three times wider and twice higher than the window, with platforms in a "
                               + "<i>PhysicsWorld</i>. A <i>CameraNimbo</i> follows the player, run and jump with the arrow keys, and "
                               + "stops at the level's limits. Switch to the free camera to drag and flick the view and to zoom with "
                               + "the wheel, a pinch or the buttons, never beyond the level.</p>",
                "imageSource": imagePath + "camerafollow.png"
            }
        ]
    })

    readonly property var meadowDash: ({
        "type": "demo",
        "title": "Meadow Dash",
        "image": imagePath + "meadowdash.png",
        "mainDirectory": exampleAndDemoPath + "demos/MeadowDash/",
        "mainQmlFile": "qml/MeadowDashMain.qml",
        "projectFile": "MeadowDash.pro",
        "complexity": "Medium",
        "docLink": "demos/meadow-dash.html",
        "tutorialLink": "sound-paths-camera.html",
        "content": "<p>An endless run through the meadow. <i>Space</i>, <i>Up</i> or a click jumps over the crates; pick up the coins "
                   + "on the way. The run gets faster the longer it lasts, and one crate ends it. The best score stays, and the "
                   + "title screen switches the music and the sounds.</p>"
                   + screenshots("meadowdash", 347, 208)
                   + "<h2>How it is built</h2>"
                   + "<ul><li>The runner is an <i>EntityBase</i> with a <i>BoxCollider</i> in a <i>PhysicsWorld</i> with gravity: it "
                   + "only jumps, and it knows it is on the ground by its contacts with the ground.</li>"
                   + "<li>Its run cycle and jump are a <i>TexturePackerSpriteSequenceNimbo</i> over an atlas drawn by "
                   + "<i>tools/art/make_scenery_art.py</i>.</li>"
                   + "<li>Crates and coins are pooled entities of an <i>EntityManager</i> on kinematic bodies sliding towards the "
                   + "runner; a crate's contact ends the run, a coin is a sensor that is picked up.</li>"
                   + "<li>Clouds, mountains and hills are three <i>ParallaxScrollingBackground</i>s at their own ratios of the run's "
                   + "speed, and <i>ParallaxItem</i>s lift them by less than the level when the camera rises.</li>"
                   + "<li>A <i>CameraNimbo</i> follows the runner's jumps inside the level's limits.</li>"
                   + "<li>The music is a <i>BackgroundMusic</i>, the jump, pickup and crash are <i>SoundEffectNimbo</i>s; all follow "
                   + "the window's <i>settings</i>, which keep the best score too.</li></ul>"
    })

    readonly property var slingSiege: ({
        "type": "demo",
        "title": "Sling Siege",
        "image": imagePath + "slingsiege.png",
        "mainDirectory": exampleAndDemoPath + "demos/SlingSiege/",
        "mainQmlFile": "qml/SlingSiegeMain.qml",
        "projectFile": "SlingSiege.pro",
        "complexity": "Advanced",
        "docLink": "demos/sling-siege.html",
        "tutorialLink": "physics-joints.html",
        "content": "<p>Pull back the stone in the sling, aim along the dotted arc and let go: knock out every critter hiding in "
                   + "structures of wood, stone and glass. Glass shatters at a touch, wood takes a good hit and stone a heavy one; the "
                   + "joints that hold a structure together snap when they are pulled too hard. Six levels, a few stones each: every "
                   + "critter is worth 1000 points, every broken block and snapped joint a little, and every stone left over 1000 "
                   + "more. Clearing a level opens the next, and each level keeps its stars and best score. The arrow keys aim "
                   + "too, and <i>Space</i> throws.</p>"
                   + screenshots("slingsiege", 390, 234)
                   + "<h2>How it is built</h2>"
                   + "<ul><li>Every level is a physics scene file in the JSON format of the RUBE scene editor, written by "
                   + "<i>tools/make-slingshot-levels</i> and imported by a <i>RubeParser</i>; its bodies are the game's own "
                   + "<i>Ground</i>, <i>Block</i> and <i>Critter</i> components, named by the custom property <i>qmlType</i>, with "
                   + "each block's material as another custom property.</li>"
                   + "<li>Structures are held by <i>RevoluteJoint</i>s: locked ones work as welds, free ones as hinges. After every "
                   + "step the game reads each joint's <i>getReactionForce</i> and <i>getReactionTorque</i> and lets go of a joint "
                   + "that bears more than its weaker block can.</li>"
                   + "<li>A block or critter that begins a contact measures the impulse it took in that step, its mass times the "
                   + "change of its velocity; hard hits wear it down until it breaks, with cracks on the way.</li>"
                   + "<li>The stone is launched by an impulse from the pulled band; the dotted arc is the same flight worked out "
                   + "from the world's gravity. A <i>CameraNimbo</i> follows the stone and eases back to the sling.</li>"
                   + "<li>Stones and bursts of splinters, shards and chips (<i>ParticleNimbo</i>) are pooled entities of an "
                   + "<i>EntityManager</i>; blocks, critters, the sling and the stone are atlas sprites drawn by "
                   + "<i>tools/art/make_slingsiege_sheet.py</i>.</li>"
                   + "<li>Launch, hit, break, snap and knock-out are <i>SoundEffectNimbo</i>s from <i>tools/synth-sounds</i> and "
                   + "follow the settings, which keep the progress too.</li></ul>"
    })

    readonly property var pebblePeaks: ({
        "type": "demo",
        "title": "Pebble Peaks",
        "image": imagePath + "pebblepeaks.png",
        "mainDirectory": exampleAndDemoPath + "demos/PebblePeaks/",
        "mainQmlFile": "qml/PebblePeaksMain.qml",
        "projectFile": "PebblePeaks.pro",
        "complexity": "Advanced",
        "docLink": "demos/pebble-peaks.html",
        "tutorialLink": "levels.html",
        "content": "<p>Run and jump the mascot through ten levels to the flag: the <i>left</i> and <i>right</i> arrow keys run, "
                   + "<i>Space</i> or <i>Up</i> jumps (let go early for a short hop). Coins score, landing on a beetle flattens it, "
                   + "and touching one any other way or falling into a gorge costs one of three lives. Ledges let you up through them "
                   + "from below, lifts carry you along their paths, and some levels climb high above the start. A cleared level "
                   + "unlocks the next; the level screen shows each level's best coins and time, and they stay, as does the best score.</p>"
                   + screenshots("pebblepeaks", 390, 234)
                   + "<h2>How it is built</h2>"
                   + "<ul><li>The ten levels are files of the kit's level editor, written by <i>tools/make-platformer-levels</i> and "
                   + "loaded by a <i>LevelEditor</i> from its <i>applicationJSONLevelsDirectory</i>: ground, ledges, lifts, beetles, "
                   + "coins and the flag are pooled <i>EntityBase</i> entities of an <i>EntityManager</i>, made again from the pool "
                   + "for every level.</li>"
                   + "<li>The hero is a dynamic body whose velocity is set after every step of the <i>PhysicsWorld</i>; its idle, run, "
                   + "jump and fall poses are atlas animations of a <i>TexturePackerSpriteSequenceNimbo</i>.</li>"
                   + "<li>One-way ledges: in <i>preSolve</i> a contact is switched off unless the hero comes down onto the ledge's top; "
                   + "the contacts that stay on under its feet tell where it stands.</li>"
                   + "<li>Lifts are kinematic bodies moved along their path points by velocity from the engine's loop, so the hero "
                   + "rides them; beetles are kinematic sensors walking their beat, and coins and the flag are sensors too.</li>"
                   + "<li>A <i>CameraNimbo</i> follows the hero inside the limits of the level's size, and two <i>ParallaxItem</i> "
                   + "layers of clouds and mountains pass by slower than the level.</li>"
                   + "<li>Particles sparkle for coins and puff for beetles; the music and sounds are the kit's own and follow the "
                   + "window's <i>settings</i>, which keep the progress too.</li></ul>"
    })

    readonly property var circuitRush: ({
        "type": "demo",
        "title": "Circuit Rush",
        "image": imagePath + "circuitrush.png",
        "mainDirectory": exampleAndDemoPath + "demos/CircuitRush/",
        "mainQmlFile": "qml/CircuitRushMain.qml",
        "projectFile": "CircuitRush.pro",
        "complexity": "Advanced",
        "docLink": "demos/circuit-rush.html",
        "tutorialLink": "levels.html",
        "content": "<p>A top-down race of three laps against three computer-driven cars. <i>Up</i> drives, <i>Down</i> brakes "
                   + "and reverses, <i>Left</i> and <i>Right</i> steer; take the bends too fast and the car slides, hit the curbs and "
                   + "it slows. A lap counts only when every checkpoint was crossed in order, so there are no shortcuts. Three tracks: "
                   + "a finish in the top three opens the next one, and your best lap and best finish on each track stay.</p>"
                   + screenshots("circuitrush", 390, 234)
                   + "<h2>How it is built</h2>"
                   + "<ul><li>Every track is a physics scene file in the JSON format of the RUBE scene editor, written by "
                   + "<i>tools/make-race-tracks</i> and imported by a <i>RubeParser</i>: walls, curbs and checkpoints (sensors), the "
                   + "start grid and the rivals' waypoints, each made by the game's own component named by its <i>qmlType</i>.</li>"
                   + "<li>Each car is one body in a <i>PhysicsWorld</i> without gravity. After every step, on the world's "
                   + "<i>stepped</i> signal, impulses take out the tyres' sideways speed up to their grip, push along the heading "
                   + "and brake, and the steering turns the car the faster it rolls.</li>"
                   + "<li>The player's car reads a <i>TwoAxisController</i>; the rivals steer themselves from waypoint to waypoint, "
                   + "each at its own skill.</li>"
                   + "<li>A <i>CameraNimbo</i> follows the player's car inside the track's limits and zooms out with its speed.</li>"
                   + "<li>Cars are pooled entities of an <i>EntityManager</i>, animated by a <i>TexturePackerAnimatedSpriteNimbo</i> "
                   + "over an atlas drawn by <i>tools/art/make_racer_sheet.py</i>; crashes throw <i>ParticleNimbo</i> sparks.</li>"
                   + "<li>Engine, crash, lap and start sounds are <i>SoundEffectNimbo</i>s from <i>tools/synth-sounds</i>; they follow "
                   + "the window's <i>settings</i>, which keep the records too.</li></ul>"
    })
}
