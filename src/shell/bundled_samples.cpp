#include "shell/bundled_samples.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace grey {

QStringList sample_folders() {
    const QDir program(QCoreApplication::applicationDirPath());
    QStringList folders{program.filePath(QStringLiteral("samples")), program.filePath(QStringLiteral("../share/greylab/samples"))};
    folders += QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("greylab/samples"), QStandardPaths::LocateDirectory);
    for (QString& folder : folders) folder = QDir::cleanPath(folder);
    folders.removeDuplicates();
    return folders;
}

std::vector<BundledSample> bundled_samples() {
    for (const QString& folder : sample_folders()) {
        const QDir dir(folder);
        const QStringList names = dir.entryList({QStringLiteral("*.json")}, QDir::Files | QDir::Readable, QDir::Name);
        if (names.isEmpty()) continue;
        std::vector<BundledSample> samples;
        for (const QString& name : names) {
            const QString path = dir.filePath(name);
            samples.push_back({path, read_sample_file(path.toStdString())});
        }
        return samples;
    }
    return {};
}

}  // namespace grey
