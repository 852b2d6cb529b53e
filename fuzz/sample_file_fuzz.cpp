// The sample file reader on any bytes, from memory and from a file on disk as at the start:
// it reads or refuses with a reason, never crashes or hangs; a sample read has every field the
// start page needs, in UTF-8, and the file gives what the bytes give.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

#include "io/sample_file.h"
#include "io/text_encoding.h"

namespace {

bool all_utf8(const grey::SampleReading& reading) {
    const grey::SampleData& sample = reading.sample;
    for (const std::string* text : {&reading.refusal, &sample.title_chinese, &sample.title_english, &sample.source,
                                    &sample.about_chinese, &sample.about_english, &sample.window, &sample.compute}) {
        if (!grey::is_valid_utf8(*text)) return false;
    }
    for (const auto& [name, text] : sample.inputs.texts) {
        if (!grey::is_valid_utf8(name) || !grey::is_valid_utf8(text)) return false;
    }
    for (const auto& [name, on] : sample.inputs.checked) {
        if (!grey::is_valid_utf8(name)) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const grey::SampleReading reading = grey::read_sample_json(bytes);
    if (!all_utf8(reading)) std::abort();
    if (reading.refusal.empty()) {
        const grey::SampleData& sample = reading.sample;
        if (sample.title_chinese.empty() || sample.title_english.empty() || sample.source.empty() || sample.window.empty() ||
            sample.inputs.empty()) {
            std::abort();
        }
    }

    static const std::string path = "/tmp/greylab-fuzz-sample-" + std::to_string(getpid()) + ".json";
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    const grey::SampleReading from_file = grey::read_sample_file(path);
    std::remove(path.c_str());
    if (size <= grey::largest_sample_file ? !(from_file == reading) : from_file.refusal.empty()) std::abort();
    return 0;
}
