#include "ProgramIcon.h"

#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QString>

namespace {

QIcon ownIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128}) {
        // Read as PNG outright: a reader left to find the format first loads
        // every image format plugin there is.
        QImageReader reader(QStringLiteral(":/icons/quillory-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

} // namespace

QIcon programIcon(const QString &name)
{
    return QIcon::fromTheme(name, ownIcon());
}
