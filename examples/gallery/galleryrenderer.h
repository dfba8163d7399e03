#ifndef GALLERYRENDERER_H
#define GALLERYRENDERER_H

#include <QtCore/qlist.h>
#include <QtCore/qsize.h>
#include <QtCore/qstring.h>
#include <QtCore/qurl.h>

struct GalleryPage
{
    QString name;
    QString title;
    QUrl source;
};

QList<GalleryPage> loadGalleryPages();

// How long a page may go without drawing a frame before it fails.
constexpr int defaultGalleryStallLimitMs = 60000;

// Renders each page in a window of the given size and saves it as a PNG file
// in outputDir, once the page has drawn a few frames, however long they take;
// a page fails when it draws no frame for stallLimitMs. Returns the number of
// pages that failed.
int renderGalleryPages(const QList<GalleryPage> &pages, const QString &outputDir, QSize size,
                       int stallLimitMs = defaultGalleryStallLimitMs);

#endif // GALLERYRENDERER_H
