#include "widgets/Tweener.h"

// The value types the game animates; other combinations are made on demand by the compiler.
template class Tweener<float>;
template class Tweener<TwoFloats>;
template class Tweener<ThreeFloats>;
template class STweener<TwoFloats>;
template class STweener<ThreeFloats>;
template class RotSTweener<float>;
