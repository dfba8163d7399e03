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

// Renders each page in a window of the given size and saves it as a PNG file
// in outputDir. Returns the number of pages that failed.
int renderGalleryPages(const QList<GalleryPage> &pages, const QString &outputDir, QSize size);

#endif // GALLERYRENDERER_H
