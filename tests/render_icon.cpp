// Draws an icon file at SIZE x SIZE as Qt draws a window's icon, and writes it
// as raw 8-bit RGBA: the picture window_frame.py expects in _NET_WM_ICON.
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
    QFile out(QString::fromLocal8Bit(argv[3]));
    if (image.size() != QSize(size, size) || !out.open(QIODevice::WriteOnly)) {
        std::fputs("render_icon: no picture\n", stderr);
        return 1;
    }
    for (int y = 0; y < size; ++y)
        out.write(reinterpret_cast<const char *>(image.constScanLine(y)), 4 * size);
    return 0;
}
