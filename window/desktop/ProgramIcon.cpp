#include "ProgramIcon.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <utility>

namespace {

const QString Hicolor = QStringLiteral("hicolor");

QImage readPng(const QString &fileName)
{
    // Read as PNG outright: a reader left to find the format first loads
    // every image format plugin there is.
    QImageReader reader(fileName, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

void addPng(QIcon &icon, const QString &fileName)
{
    const QImage image = readPng(fileName);
    if (!image.isNull())
        icon.addPixmap(QPixmap::fromImage(image));
}

// In every size a window manager may ask for, in the pixel format of
// pixmaps, so that they become pixmaps without a copy.
QList<QImage> readOwnPictures()
{
    QList<QImage> pictures;
    for (int size : {16, 32, 48, 64, 128}) {
        QImage picture = readPng(QStringLiteral(":/icons/quillory-%1.png").arg(size));
        picture.convertTo(QImage::Format_ARGB32_Premultiplied);
        pictures.append(std::move(picture));
    }
    return pictures;
}

QList<QImage> &preloadedPictures()
{
    static QList<QImage> pictures;
    return pictures;
}

QIcon ownIcon(QList<QImage> pictures)
{
    if (pictures.isEmpty())
        pictures = readOwnPictures();
    QIcon icon;
    for (QImage &picture : pictures)
        icon.addPixmap(QPixmap::fromImage(std::move(picture)));
    return icon;
}

// A folder name of the form "48x48"; not "48x48@2", for screens of twice the density.
bool isSquareSize(const QString &folder)
{
    const qsizetype x = folder.indexOf(QLatin1Char('x'));
    if (x <= 0)
        return false;
    bool ok = false;
    const int size = folder.left(x).toInt(&ok);
    return ok && size > 0 && folder.mid(x + 1) == QString::number(size);
}

// The fallback theme has one layout on every system: an application's
// pictures in <size>x<size>/apps/ and its drawing in scalable/apps/. Looking
// there costs a folder listing and a few file checks per search path, where
// reading the theme's index would read all of its six hundred folders.
// A folder found in an earlier search path comes first, as the user's own
// data folder comes before the system's.
QIcon hicolorIcon(const QString &name)
{
    QIcon icon;
    QStringList sizesFound;
    QString drawing;
    for (const QString &path : QIcon::themeSearchPaths()) {
        const QDir theme(path + QLatin1Char('/') + Hicolor);
        const QStringList folders = theme.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &folder : folders) {
            if (isSquareSize(folder) && !sizesFound.contains(folder)) {
                const QString file = theme.filePath(
                    folder + QStringLiteral("/apps/") + name + QStringLiteral(".png"));
                if (QFileInfo::exists(file)) {
                    addPng(icon, file);
                    sizesFound.append(folder);
                }
            } else if (folder == QLatin1String("scalable") && drawing.isEmpty()) {
                const QString file = theme.filePath(
                    QStringLiteral("scalable/apps/") + name + QStringLiteral(".svg"));
                if (QFileInfo::exists(file))
                    drawing = file;
            }
        }
    }
    // The drawing needs the SVG icon engine: only when the theme has no picture.
    if (icon.isNull() && !drawing.isEmpty())
        icon = QIcon(drawing);
    return icon;
}

} // namespace

void preloadOwnIcon()
{
    preloadedPictures() = readOwnPictures();
}

QIcon programIcon(const QString &name)
{
    // Taken whether or not they are wanted: they stay in memory no longer.
    QList<QImage> preloaded = std::exchange(preloadedPictures(), {});
    // Another theme may keep its icons anywhere, as its index says: Qt reads it.
    QIcon icon = QIcon::themeName() == Hicolor ? hicolorIcon(name) : QIcon::fromTheme(name);
    return icon.isNull() ? ownIcon(std::move(preloaded)) : icon;
}
