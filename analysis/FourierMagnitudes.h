#pragma once
// A real-to-complex FFTW transform of a fixed size with its own buffers, for the hook
// finder's analyses. FFTW's planner keeps global state, so plans are made and destroyed
// one at a time under a mutex of ours.
#include <fftw3.h>

#include <memory>
#include <vector>

namespace analysis {

class FourierMagnitudes {
public:
    explicit FourierMagnitudes(int size);
    ~FourierMagnitudes();
    FourierMagnitudes(const FourierMagnitudes&) = delete;
    FourierMagnitudes& operator=(const FourierMagnitudes&) = delete;

    // The size values of the next transform's input.
    float* input() { return in_.get(); }
    // Transforms the input; magnitudes of bins 0 .. size/2 into mags.
    void Magnitudes(std::vector<float>& mags);

private:
    struct FftwFree {
        void operator()(void* p) const { fftwf_free(p); }
    };

    int size_;
    std::unique_ptr<float, FftwFree> in_;
    std::unique_ptr<void, FftwFree> out_;
    fftwf_plan plan_ = nullptr;
};

}  // namespace analysis
