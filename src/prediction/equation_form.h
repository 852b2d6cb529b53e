#pragma once
// The written form of a model's equation, as reports and LaTeX documents show it: a property
// of a registered model, looked up through the registry and never by a window's name.
namespace grey {

enum class EquationForm { gm11, dgm, verhulst, ngbm, discrete_gm11, gm1n, gm0n };

}  // namespace grey
