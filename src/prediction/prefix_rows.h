#pragma once
// Values of a search that depend on a series' first k data only, kept on the thread from one
// search to the next: the comparison searches the whole series and then prefixes of it, whose
// values are the ones already made. A row is reused only where the data it was made from are
// the same bits, so a reused value is the value that would be made again.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

namespace grey {

// `columns` tables of rows 1..most_rows; row k of each is made from keys(1..k).
class PrefixRows {
public:
    PrefixRows(std::size_t columns, std::size_t most_rows)
        : most_rows_(most_rows), stride_(most_rows + 1), values_(columns * stride_, 0.0), keys_(1, 0.0) {}

    // Rows 1..rows for keys(1..rows) (1-based): the rows not held for these keys are made by
    // make(first, last), which fills rows first..last of every column. False (nothing made)
    // when rows is beyond most_rows.
    template <class Make>
    bool hold(const double* keys, std::size_t rows, Make&& make) {
        if (rows > most_rows_) return false;
        const std::size_t common = std::min(rows, keys_.size() - 1);
        std::size_t same = 0;
        while (same < common && std::memcmp(&keys_[same + 1], &keys[same + 1], sizeof(double)) == 0) ++same;
        if (same < rows) {
            keys_.resize(rows + 1);
            std::copy(keys + same + 1, keys + rows + 1, keys_.begin() + static_cast<std::ptrdiff_t>(same + 1));
            make(same + 1, rows);
        }
        return true;
    }

    // Column c's rows, 1-based.
    double* column(std::size_t c) { return values_.data() + c * stride_; }

private:
    std::size_t most_rows_, stride_;
    std::vector<double> values_;
    std::vector<double> keys_;  // keys_[1..] of the rows held
};

}  // namespace grey
