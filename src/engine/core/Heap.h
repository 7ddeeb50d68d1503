#pragma once

/// Makes the C library give large blocks back to the system as soon as they are freed. Left to itself it keeps them,
/// once for each thread, so every passing peak (a tune being synthesized, a picture being decoded) would stay for good.
void KeepHeapLean();
