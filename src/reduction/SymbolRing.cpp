#include "reduction/SymbolRing.h"

namespace galopex {

namespace {

// p and k with q = p^k, or nothing.
std::optional<std::pair<int, int>> primePower(int q) {
    if (q < 2) return std::nullopt;
    int p = 2;
    while (q % p != 0) ++p;
    int k = 0;
    int rest = q;
    while (rest % p == 0) {
        rest /= p;
        ++k;
    }
    if (rest != 1) return std::nullopt;
    return std::make_pair(p, k);
}

// Product of two polynomials over Z_p (base-p digits, lowest first) modulo a monic polynomial
// of degree k whose lower coefficients are `modulus`.
int polyMul(int a, int b, int p, int k, const std::vector<int>& modulus) {
    std::vector<int> x(static_cast<size_t>(k)), y(static_cast<size_t>(k));
    for (int i = 0; i < k; ++i, a /= p, b /= p) {
        x[static_cast<size_t>(i)] = a % p;
        y[static_cast<size_t>(i)] = b % p;
    }
    std::vector<int> prod(static_cast<size_t>(2 * k), 0);
    for (int i = 0; i < k; ++i)
        for (int j = 0; j < k; ++j)
            prod[static_cast<size_t>(i + j)] +=
                x[static_cast<size_t>(i)] * y[static_cast<size_t>(j)];
    for (int d = 2 * k - 1; d >= k; --d) {
        const int c = prod[static_cast<size_t>(d)] % p;
        prod[static_cast<size_t>(d)] = 0;
        // x^d = x^(d-k) * x^k and x^k = -(modulus)
        for (int i = 0; i < k; ++i)
            prod[static_cast<size_t>(d - k + i)] += (p - modulus[static_cast<size_t>(i)]) * c;
    }
    int out = 0;
    for (int i = k - 1; i >= 0; --i) out = out * p + prod[static_cast<size_t>(i)] % p;
    return out;
}

}  // namespace

SymbolRing SymbolRing::integersModulo(int q) {
    SymbolRing ring(q);
    ring.add_.resize(static_cast<size_t>(q * q));
    ring.mul_.resize(static_cast<size_t>(q * q));
    for (int a = 0; a < q; ++a)
        for (int b = 0; b < q; ++b) {
            ring.add_[static_cast<size_t>(a * q + b)] = static_cast<uint8_t>((a + b) % q);
            ring.mul_[static_cast<size_t>(a * q + b)] = static_cast<uint8_t>((a * b) % q);
        }
    ring.fillNegatives();
    ring.field_ = ring.everyNonZeroInvertible();
    return ring;
}

std::optional<SymbolRing> SymbolRing::field(int q) {
    const auto pk = primePower(q);
    if (!pk) return std::nullopt;
    const auto [p, k] = *pk;
    if (k == 1) return integersModulo(q);
    SymbolRing ring(q);
    ring.add_.resize(static_cast<size_t>(q * q));
    ring.mul_.resize(static_cast<size_t>(q * q));
    for (int a = 0; a < q; ++a)
        for (int b = 0; b < q; ++b) {
            int sum = 0;
            for (int i = 0, x = a, y = b, unit = 1; i < k; ++i, x /= p, y /= p, unit *= p)
                sum += ((x % p + y % p) % p) * unit;
            ring.add_[static_cast<size_t>(a * q + b)] = static_cast<uint8_t>(sum);
        }
    ring.fillNegatives();
    // The first monic polynomial of degree k that gives a field is irreducible.
    for (int code = 0; code < q; ++code) {
        std::vector<int> modulus(static_cast<size_t>(k));
        for (int i = 0, c = code; i < k; ++i, c /= p) modulus[static_cast<size_t>(i)] = c % p;
        for (int a = 0; a < q; ++a)
            for (int b = 0; b < q; ++b)
                ring.mul_[static_cast<size_t>(a * q + b)] =
                    static_cast<uint8_t>(polyMul(a, b, p, k, modulus));
        if (ring.everyNonZeroInvertible()) {
            ring.field_ = true;
            return ring;
        }
    }
    return std::nullopt;
}

void SymbolRing::fillNegatives() {
    neg_.resize(static_cast<size_t>(q_));
    for (int a = 0; a < q_; ++a)
        for (int b = 0; b < q_; ++b)
            if (add(a, b) == 0) neg_[static_cast<size_t>(a)] = static_cast<uint8_t>(b);
}

bool SymbolRing::everyNonZeroInvertible() const {
    for (int a = 1; a < q_; ++a) {
        bool found = false;
        for (int b = 1; b < q_ && !found; ++b) found = mul(a, b) == 1;
        if (!found) return false;
    }
    return true;
}

}  // namespace galopex
