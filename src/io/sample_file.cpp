#include "io/sample_file.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace grey {
namespace {

std::string utf8_of(const QJsonValue& value) { return value.toString().toStdString(); }

SampleReading refused(std::string why) {
    SampleReading reading;
    reading.refusal = std::move(why);
    return reading;
}

}  // namespace

SampleReading read_sample_json(const std::string& bytes) {
    QJsonParseError error{};
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())), &error);
    if (error.error != QJsonParseError::NoError) {
        return refused("not JSON: " + error.errorString().toStdString() + " at byte " + std::to_string(error.offset));
    }
    if (!document.isObject()) return refused("not a JSON object");
    const QJsonObject top = document.object();
    if (top.value("format").toString() != QLatin1String("greylab-sample")) return refused("no \"format\": \"greylab-sample\"");
    if (top.value("version").toInt(0) != 1) return refused("not of version 1");
    SampleReading reading;
    SampleData& sample = reading.sample;
    const QJsonObject title = top.value("title").toObject();
    sample.title_chinese = utf8_of(title.value("zh"));
    sample.title_english = utf8_of(title.value("en"));
    sample.source = utf8_of(top.value("source"));
    const QJsonObject about = top.value("about").toObject();
    sample.about_chinese = utf8_of(about.value("zh"));
    sample.about_english = utf8_of(about.value("en"));
    sample.window = utf8_of(top.value("window"));
    sample.compute = utf8_of(top.value("compute"));
    const QJsonObject texts = top.value("texts").toObject();
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        if (!it.value().isString()) return refused("texts." + it.key().toStdString() + " is not a string");
        sample.inputs.texts[it.key().toStdString()] = utf8_of(it.value());
    }
    const QJsonObject checked = top.value("checked").toObject();
    for (auto it = checked.begin(); it != checked.end(); ++it) {
        if (!it.value().isBool()) return refused("checked." + it.key().toStdString() + " is not true or false");
        sample.inputs.checked[it.key().toStdString()] = it.value().toBool();
    }
    if (sample.title_chinese.empty() || sample.title_english.empty()) return refused("no title in both languages");
    if (sample.source.empty()) return refused("no source");
    if (sample.window.empty()) return refused("no window");
    if (sample.inputs.empty()) return refused("no data");
    return reading;
}

SampleReading read_sample_file(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return refused(file.errorString().toStdString());
    if (static_cast<std::uint64_t>(file.size()) > largest_sample_file) return refused("larger than 1 MiB");
    const QByteArray bytes = file.read(static_cast<qint64>(largest_sample_file) + 1);
    return read_sample_json(bytes.toStdString());
}

}  // namespace grey
