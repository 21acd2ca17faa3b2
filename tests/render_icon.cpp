// Draws an icon file at SIZE x SIZE as Qt draws a window's icon, and writes it
// to OUT: raw 8-bit RGBA when OUT ends in .rgba (the picture window_frame.py
// expects in _NET_WM_ICON), otherwise in the format its name says (.png).
//
// Usage: render_icon ICON SIZE OUT

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fputs("usage: render_icon ICON SIZE OUT\n", stderr);
        return 2;
    }
    const int size = QByteArray(argv[2]).toInt();
    const QImage image = QIcon(QString::fromLocal8Bit(argv[1]))
                             .pixmap(size, size)
                             .toImage()
                             .convertToFormat(QImage::Format_RGBA8888);
    const QString name = QString::fromLocal8Bit(argv[3]);
    if (image.size() != QSize(size, size)) {
        std::fputs("render_icon: no picture\n", stderr);
        return 1;
    }
    if (!name.endsWith(QLatin1String(".rgba")))
        return image.save(name) ? 0 : 1;
    QFile out(name);
    if (!out.open(QIODevice::WriteOnly))
        return 1;
    for (int y = 0; y < size; ++y)
        out.write(reinterpret_cast<const char *>(image.constScanLine(y)), 4 * size);
    return 0;
}
