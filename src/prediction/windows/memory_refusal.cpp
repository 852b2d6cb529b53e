#include "prediction/windows/memory_refusal.h"

#include "prediction/result_memory.h"
#include "shell/memory_budget.h"
#include "shell/translated.h"
#include "shell/windows/controls.h"

namespace grey {
namespace {

namespace text {
constexpr const char* data = QT_TRANSLATE_NOOP(
    "Windows", "内存不足，本次计算没有进行：%1个数据的结果约需%2 MB内存，现在只有约%3 MB可用，最多约可计算%4个数据。请减少数据个数后再试！");
constexpr const char* steps = QT_TRANSLATE_NOOP(
    "Windows", "内存不足，本次预测没有进行：%1步预测约需%2 MB内存，现在只有约%3 MB可用，最多约可预测%4步。请减少预测步数后再试！");
}  // namespace text

std::string megabytes(std::uint64_t bytes) { return std::to_string((bytes + (1U << 19)) >> 20); }

}  // namespace

std::optional<std::string> memory_refusal(std::uint64_t items, std::uint64_t bytes_per_item, MemoryItems kind,
                                          std::uint64_t alongside) {
    const auto shortfall = memory_shortfall(items, bytes_per_item, memory_budget(), alongside);
    if (!shortfall) return std::nullopt;
    return filled(window_message(kind == MemoryItems::data ? text::data : text::steps),
                  {std::to_string(items), megabytes(shortfall->needed), megabytes(shortfall->budget),
                   std::to_string(shortfall->most_items)});
}

}  // namespace grey
