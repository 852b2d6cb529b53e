#include "prediction/metabolism.h"

namespace grey {

bool metabolism_refusing_zero(Series& x0, std::size_t n, double first_forecast) {
    for (std::size_t k = 1; k + 1 <= n; ++k) {
        x0[k] = x0[k + 1];
        if (x0[k] == 0) return false;
    }
    if (n > 0) x0[n] = first_forecast;
    return true;
}

}  // namespace grey
