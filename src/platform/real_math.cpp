#include "platform/real_math.h"

#include <cmath>
#include <limits>

// Double-double arithmetic: every value is hi + lo with |lo| <= ulp(hi) / 2,
// about 106 bits. Only IEEE additions, multiplications and divisions in
// double precision are used, none fused (the build turns contraction off for
// this file), so every system computes the same bits.
namespace lw {
namespace {

struct DD {
  double hi = 0, lo = 0;
};

DD TwoSum(double a, double b) {
  const double s = a + b;
  const double bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

DD QuickTwoSum(double a, double b) {
  const double s = a + b;
  return {s, b - (s - a)};
}

// Dekker's split and exact product.
DD TwoProd(double a, double b) {
  constexpr double kSplit = 134217729.0;  // 2^27 + 1
  const double p = a * b;
  const double ca = kSplit * a, cb = kSplit * b;
  const double ah = ca - (ca - a), al = a - ah;
  const double bh = cb - (cb - b), bl = b - bh;
  return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

DD Add(DD a, DD b) {
  DD s = TwoSum(a.hi, b.hi);
  DD t = TwoSum(a.lo, b.lo);
  s.lo += t.hi;
  s = QuickTwoSum(s.hi, s.lo);
  s.lo += t.lo;
  return QuickTwoSum(s.hi, s.lo);
}

DD Neg(DD a) { return {-a.hi, -a.lo}; }
DD Sub(DD a, DD b) { return Add(a, Neg(b)); }

DD Mul(DD a, DD b) {
  DD p = TwoProd(a.hi, b.hi);
  p.lo += a.hi * b.lo + a.lo * b.hi;
  return QuickTwoSum(p.hi, p.lo);
}

DD Mul(DD a, double b) {
  DD p = TwoProd(a.hi, b);
  p.lo += a.lo * b;
  return QuickTwoSum(p.hi, p.lo);
}

DD Div(DD a, DD b) {
  const double q1 = a.hi / b.hi;
  DD r = Sub(a, Mul(b, q1));
  const double q2 = r.hi / b.hi;
  r = Sub(r, Mul(b, q2));
  const double q3 = r.hi / b.hi;
  DD q = QuickTwoSum(q1, q2);
  return Add(q, DD{q3, 0});
}

DD Sqrt(DD a) {
  if (a.hi <= 0) return {0, 0};
  const double s = std::sqrt(a.hi);  // correctly rounded everywhere
  const DD e = Sub(a, TwoProd(s, s));
  return QuickTwoSum(s, e.hi / (2 * s));
}

// pi/2 as three 33-bit pieces and a tail, so that k times each piece is exact.
constexpr double kPio2Part[4] = {0x1.921fb544p+0, 0x1.0b4611a6p-34, 0x1.3198a2ep-69, 0x1.b8p-104};
constexpr DD kPio2{0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54};

// sum of sign^n * x^(first + step*n) * coef(n) until the terms vanish.
template <class Coef>
DD Series(DD x, DD x2, Coef coef, bool alternate) {
  DD sum{0, 0};
  DD power = x;
  for (int n = 0; n < 60; ++n) {
    DD term = Mul(power, coef(n));
    if (alternate && (n & 1)) term = Neg(term);
    sum = Add(sum, term);
    if (std::fabs(term.hi) < std::fabs(sum.hi) * 0x1p-110) break;
    power = Mul(power, x2);
  }
  return sum;
}

// atan on |t| <= tan(pi/32): t - t^3/3 + t^5/5 - ...
DD AtanSmall(DD t) {
  return Series(t, Mul(t, t), [](int n) { return Div(DD{1, 0}, DD{2.0 * n + 1, 0}); }, true);
}

// sin and cos on |r| <= pi/4: the alternating Taylor series from `first`
// (r for sin, 1 for cos), each term the last times r^2 / ((2n - 1 + k)(2n + k)),
// with k = 1 for sin and 0 for cos.
DD TaylorSmall(DD r, DD first, int k) {
  const DD r2 = Mul(r, r);
  DD inv{1, 0};  // 1/(2n+k)!
  DD sum{0, 0}, power = first;
  for (int n = 0; n < 30; ++n) {
    if (n > 0) inv = Div(inv, DD{(2.0 * n - 1 + k) * (2.0 * n + k), 0});
    DD term = Mul(power, inv);
    if (n & 1) term = Neg(term);
    sum = Add(sum, term);
    if (std::fabs(term.hi) <= std::fabs(sum.hi) * 0x1p-110) break;
    power = Mul(power, r2);
  }
  return sum;
}

DD SinSmall(DD r) { return TaylorSmall(r, r, 1); }
DD CosSmall(DD r) { return TaylorSmall(r, DD{1, 0}, 0); }

// x = k * pi/2 + r with |r| <= pi/4 (a little more for huge x, where the
// pieces of pi/2 no longer give exact products).
DD Reduce(double x, long long& k) {
  const double kd = std::nearbyint(x / kPio2.hi);
  k = static_cast<long long>(kd);
  DD r = TwoSum(x, -(kd * kPio2Part[0]));
  for (int i = 1; i < 4; ++i) r = Add(r, Neg(TwoProd(kd, kPio2Part[i])));
  return r;
}

bool Special(double x) { return std::isnan(x) || std::isinf(x); }

}  // namespace

double ArcTan(double x) {
  if (std::isnan(x)) return x;
  if (x == 0) return x;  // keeps the sign of zero
  const bool negative = x < 0;
  const double ax = std::fabs(x);
  if (std::isinf(ax)) return negative ? -kPio2.hi : kPio2.hi;
  // Beyond 1, atan(x) = pi/2 - atan(1/x).
  const bool inverted = ax > 1;
  DD t = inverted ? Div(DD{1, 0}, DD{ax, 0}) : DD{ax, 0};
  // Three halvings, atan(t) = 2 atan(t / (1 + sqrt(1 + t^2))), bring t to tan(pi/32).
  int halvings = 0;
  while (t.hi > 0.0985 && halvings < 3) {
    t = Div(t, Add(DD{1, 0}, Sqrt(Add(DD{1, 0}, Mul(t, t)))));
    ++halvings;
  }
  DD a = AtanSmall(t);
  a = Mul(a, static_cast<double>(1 << halvings));
  if (inverted) a = Sub(kPio2, a);
  const double r = a.hi + a.lo;
  return negative ? -r : r;
}

double Sin(double x) {
  if (Special(x)) return std::numeric_limits<double>::quiet_NaN();
  if (std::fabs(x) < 0x1p-27) return x;  // sin x = x - x^3/6 rounds to x
  long long k = 0;
  const DD r = Reduce(x, k);
  DD v;
  switch (k & 3) {
    case 0: v = SinSmall(r); break;
    case 1: v = CosSmall(r); break;
    case 2: v = Neg(SinSmall(r)); break;
    default: v = Neg(CosSmall(r)); break;
  }
  return v.hi + v.lo;
}

double Cos(double x) {
  if (Special(x)) return std::numeric_limits<double>::quiet_NaN();
  if (std::fabs(x) < 0x1p-28) return 1.0;
  long long k = 0;
  const DD r = Reduce(x, k);
  DD v;
  switch (k & 3) {
    case 0: v = CosSmall(r); break;
    case 1: v = Neg(SinSmall(r)); break;
    case 2: v = Neg(CosSmall(r)); break;
    default: v = SinSmall(r); break;
  }
  return v.hi + v.lo;
}

}  // namespace lw
