#include "io/safe_write.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <cstdio>

namespace grey {

bool write_device_safely(const std::string& path, const std::function<bool(QIODevice&)>& write) {
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (!write(file) || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool write_file_safely(const std::string& path, std::string_view bytes) {
    return write_device_safely(path, [bytes](QIODevice& device) {
        return device.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
    });
}

bool write_named_file_safely(const std::string& path, const std::function<bool(const std::string&)>& write) {
    const QFileInfo target(QString::fromStdString(path));
    if (target.exists() && !target.isWritable()) return false;
    // A unique name in the target's folder, so that the rename below stays on one file system.
    QTemporaryFile reserve(target.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX").arg(target.fileName())));
    if (!reserve.open()) return false;
    const std::string temporary = QFile::encodeName(reserve.fileName()).toStdString();
    reserve.close();
    reserve.setAutoRemove(false);
    const bool written = write(temporary) && QFileInfo(QString::fromStdString(temporary)).size() > 0;
    const auto permissions = target.exists() ? target.permissions()
                                             : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    if (written) QFile::setPermissions(QString::fromStdString(temporary), permissions);
    if (!written || std::rename(temporary.c_str(), QFile::encodeName(target.absoluteFilePath()).constData()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace grey
