#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace galopex {

// A finite commutative ring of q symbols 0..q-1 given by its addition and multiplication
// tables: the integers modulo q, or the field of q elements when q is a prime power. Codes
// are built over it before their symbols are mapped onto horses.
class SymbolRing {
  public:
    static SymbolRing integersModulo(int q);
    // The field of q elements (polynomials over Z_p modulo an irreducible polynomial);
    // nothing when q is not a prime power.
    static std::optional<SymbolRing> field(int q);

    int size() const { return q_; }
    bool isField() const { return field_; }
    int add(int a, int b) const { return add_[static_cast<size_t>(a * q_ + b)]; }
    int sub(int a, int b) const { return add(a, neg_[static_cast<size_t>(b)]); }
    int mul(int a, int b) const { return mul_[static_cast<size_t>(a * q_ + b)]; }

  private:
    explicit SymbolRing(int q) : q_(q) {}
    void fillNegatives();
    bool everyNonZeroInvertible() const;

    int q_;
    bool field_ = false;
    std::vector<uint8_t> add_;
    std::vector<uint8_t> mul_;
    std::vector<uint8_t> neg_;
};

}  // namespace galopex
