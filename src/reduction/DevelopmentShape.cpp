#include "reduction/DevelopmentShape.h"

namespace galopex {

DevelopmentShape::DevelopmentShape(const std::array<uint8_t, kPositions + 1>& horsesPerPosition) {
    total_ = 1;
    for (int p = kPositions; p >= 1; --p) {
        n_[p] = horsesPerPosition[p];
        stride_[p] = total_;
        total_ *= n_[p];
    }
}

}  // namespace galopex
