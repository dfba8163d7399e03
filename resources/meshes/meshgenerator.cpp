// Writes the default meshes of the 3D graphs as Quick 3D mesh files.
//
//   meshgenerator <output folder> <mesh name>...
//
// Each name becomes a file of that name (no extension) in the output folder.
// The build runs this for the names it packs into the resource tree.

#include "meshbuilder.h"
#include "meshshapes.h"

#include <QtCore/qdir.h>
#include <QtCore/qmath.h>
#include <QtCore/qsavefile.h>
#include <QtCore/qstring.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>

namespace {

using Shading = MeshBuilder::Shading;
using MeshShapes::Bottom;

struct MeshFile
{
    std::function<MeshBuilder()> shape;
    Shading shading;
};

// The circumradius of the icosahedron whose mean outline is the unit
// sphere's: sqrt(4 pi / (5 sqrt(3) a^2)) for the edge a of the unit one.
const float LowSphereRadius = [] {
    const double edge = 4.0 / std::sqrt(10.0 + 2.0 * std::sqrt(5.0));
    return float(std::sqrt(4.0 * M_PI / (5.0 * std::sqrt(3.0) * edge * edge)));
}();

std::map<QString, MeshFile> meshFiles()
{
    std::map<QString, MeshFile> files;
    // Bar shapes come flat and smooth, open at the foot (standing on the
    // graph's floor) and "Full", closed for graphs without a floor.
    const std::pair<const char *, MeshBuilder (*)(Bottom)> bars[] = {
        {"barMesh", MeshShapes::box},           {"bevelBarMesh", MeshShapes::bevelBox},
        {"pyramidMesh", MeshShapes::pyramid},   {"coneMesh", MeshShapes::cone},
        {"cylinderMesh", MeshShapes::cylinder},
    };
    for (const auto &[base, shape] : bars) {
        for (Bottom bottom : {Bottom::Open, Bottom::Closed}) {
            for (Shading shading : {Shading::Flat, Shading::Smooth}) {
                QString name = QString::fromLatin1(base);
                if (shading == Shading::Smooth)
                    name += QStringLiteral("Smooth");
                if (bottom == Bottom::Closed)
                    name += QStringLiteral("Full");
                files[name] = {[shape = shape, bottom] { return shape(bottom); }, shading};
            }
        }
    }
    const std::pair<const char *, MeshBuilder (*)()> closed[] = {
        {"sphereMesh", MeshShapes::sphere},
        {"minimalMesh", MeshShapes::tetrahedron},
        {"arrowMesh", MeshShapes::arrow},
    };
    for (const auto &[base, shape] : closed) {
        files[QString::fromLatin1(base)] = {shape, Shading::Flat};
        files[QString::fromLatin1(base) + QStringLiteral("Smooth")] = {shape, Shading::Smooth};
    }
    // The sphere for spheres a few pixels across: smooth, as the facets of
    // the full sphere are less than a pixel at that size, and an icosahedron
    // as large as covers on average what the unit sphere covers (a convex
    // body's mean outline is a quarter of its surface: 5 sqrt(3) a^2 / 4 for
    // the icosahedron of edge a = 1.0515 r, pi for the unit sphere).
    files[QStringLiteral("lowSphereMesh")] = {
            [] { return MeshShapes::icosphere(0, LowSphereRadius); }, Shading::Smooth};
    files[QStringLiteral("octagonMesh")] = {MeshShapes::octagon, Shading::Flat};
    files[QStringLiteral("planeMesh")] = {MeshShapes::plane, Shading::Flat};
    files[QStringLiteral("backgroundMesh")] = {[] { return MeshShapes::background(true); },
                                               Shading::Flat};
    files[QStringLiteral("backgroundNoFloorMesh")] = {[] { return MeshShapes::background(false); },
                                                      Shading::Flat};
    return files;
}

bool write(const QString &path, const MeshFile &file)
{
    QString error;
    const QSSGMesh::Mesh mesh = file.shape().build(file.shading, &error);
    if (!mesh.isValid()) {
        std::fprintf(stderr, "meshgenerator: %s: %s\n", qPrintable(path), qPrintable(error));
        return false;
    }
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || mesh.save(&out) == 0 || !out.commit()) {
        std::fprintf(stderr, "meshgenerator: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(out.errorString()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: meshgenerator <output folder> <mesh name>...\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "meshgenerator: cannot create %s\n", argv[1]);
        return 1;
    }
    const std::map<QString, MeshFile> files = meshFiles();
    for (int i = 2; i < argc; ++i) {
        const QString name = QString::fromLocal8Bit(argv[i]);
        const auto it = files.find(name);
        if (it == files.end()) {
            std::fprintf(stderr, "meshgenerator: unknown mesh %s\n", argv[i]);
            return 1;
        }
        if (!write(folder.filePath(name), it->second))
            return 1;
    }
    return 0;
}
