import QtQuick 2.15

// Deep space behind the game in three layers that scroll at their own
// speeds: far stars, nebula clouds, and rocks drifting close by.
Item {
    id: background

    property real distance: 0 // pixels the game has scrolled

    clip: true

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#070b1f" }
            GradientStop { position: 1; color: "#1a1036" }
        }
    }

    Item {
        id: track
        x: -background.distance

        ScrollingLayer {
            ratio: Qt.point(0.15, 1)
            tile: Component {
                Item {
                    width: 800; height: 600
                    Repeater {
                        model: 70
                        Rectangle {
                            x: (index * 157) % 800; y: (index * 83 + index * index * 11) % 600
                            width: index % 9 === 0 ? 3 : 2; height: width; radius: width / 2
                            color: index % 4 === 0 ? "#ffe8d6" : "#a9bcd0"
                            opacity: 0.5 + (index % 5) / 10
                        }
                    }
                }
            }
        }

        ScrollingLayer {
            ratio: Qt.point(0.4, 1)
            tile: Component {
                Canvas {
                    width: 800; height: 600
                    onPaint: {
                        var ctx = getContext("2d")
                        var clouds = [[160, 160, 170, "#5a189a"], [520, 420, 210, "#9d0208"], [700, 120, 120, "#0077b6"]]
                        for (var i = 0; i < clouds.length; ++i) {
                            var c = clouds[i]
                            var glow = ctx.createRadialGradient(c[0], c[1], 0, c[0], c[1], c[2])
                            glow.addColorStop(0, Qt.rgba(Qt.lighter(c[3], 1).r, Qt.lighter(c[3], 1).g, Qt.lighter(c[3], 1).b, 0.35))
                            glow.addColorStop(1, "transparent")
                            ctx.fillStyle = glow
                            ctx.fillRect(c[0] - c[2], c[1] - c[2], c[2] * 2, c[2] * 2)
                        }
                    }
                }
            }
        }

        ScrollingLayer {
            ratio: Qt.point(0.8, 1)
            tile: Component {
                Canvas {
                    width: 800; height: 600
                    onPaint: {
                        var ctx = getContext("2d")
                        var rocks = [[90, 560, 34], [330, 40, 22], [470, 575, 46], [690, 30, 28], [760, 540, 18]]
                        for (var i = 0; i < rocks.length; ++i) {
                            var r = rocks[i]
                            ctx.fillStyle = "#2b2d42"
                            ctx.strokeStyle = "#4a4e69"
                            ctx.lineWidth = 2
                            ctx.beginPath()
                            for (var k = 0; k < 8; ++k) {
                                var a = k / 8 * Math.PI * 2
                                var wobble = 0.8 + 0.2 * Math.abs(Math.sin(k * 2.1 + i))
                                var px = r[0] + Math.cos(a) * r[2] * wobble, py = r[1] + Math.sin(a) * r[2] * wobble
                                if (k === 0) ctx.moveTo(px, py); else ctx.lineTo(px, py)
                            }
                            ctx.closePath(); ctx.fill(); ctx.stroke()
                        }
                    }
                }
            }
        }
    }
}
