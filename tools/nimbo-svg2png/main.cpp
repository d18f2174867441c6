// Renders an SVG drawing to a PNG: nimbo-svg2png IN.svg OUT.png [WIDTH HEIGHT]
// Without a size the drawing's own width and height are used. Used by
// tools/render-art to turn the launcher's drawings into the shipped pictures.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3 && arguments.size() != 5) {
        QTextStream(stderr) << "usage: nimbo-svg2png IN.svg OUT.png [WIDTH HEIGHT]\n";
        return 2;
    }

    QSvgRenderer renderer(arguments.at(1));
    if (!renderer.isValid()) {
        QTextStream(stderr) << "nimbo-svg2png: cannot read " << arguments.at(1) << "\n";
        return 1;
    }
    QSize size = renderer.defaultSize();
    if (arguments.size() == 5)
        size = QSize(arguments.at(3).toInt(), arguments.at(4).toInt());

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                               | QPainter::SmoothPixmapTransform);
        renderer.render(&painter);
    }
    if (!image.save(arguments.at(2), "PNG")) {
        QTextStream(stderr) << "nimbo-svg2png: cannot write " << arguments.at(2) << "\n";
        return 1;
    }
    return 0;
}
