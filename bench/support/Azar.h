#pragma once

#include <cstdint>

// A sequence of numbers fixed by its seed (SplitMix64), the same on every machine and library, so
// that a generated office is the same folder each time it is made.
class Azar
{
public:
    explicit Azar(std::uint64_t semilla) : estado_(semilla) {}

    std::uint64_t siguiente()
    {
        std::uint64_t z = (estado_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A whole number from `desde` to `hasta`, both included.
    int entre(int desde, int hasta) { return desde + int(siguiente() % std::uint64_t(hasta - desde + 1)); }
    // True `porcentaje` times in a hundred.
    bool cada(int porcentaje) { return entre(1, 100) <= porcentaje; }

private:
    std::uint64_t estado_;
};
