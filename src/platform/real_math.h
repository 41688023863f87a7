// Sin, Cos and ArcTan as the scene computes them: one implementation of our
// own on every system, correctly rounded (to the last bit in all but
// vanishingly rare cases), so that a seed plays the same scene under every C
// library.
#pragma once

namespace lw {

double Sin(double x);
double Cos(double x);
double ArcTan(double x);

}  // namespace lw
