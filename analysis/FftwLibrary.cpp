#include "analysis/FftwLibrary.h"

#include "base/LazyLibraries.h"

#include <fftw3.h>

#include <iterator>

// Every FFTW function the hook finder calls: its result, its name, its parameters and
// the arguments that pass them on.
#define TALLOWICK_FFTW_FUNCTIONS(X)                                                                        \
    X(void*, fftwf_malloc, (size_t a0), (a0))                                                               \
    X(void, fftwf_free, (void* a0), (a0))                                                                   \
    X(fftwf_plan, fftwf_plan_dft_r2c_1d, (int a0, float* a1, fftwf_complex* a2, unsigned a3), (a0, a1, a2, a3)) \
    X(void, fftwf_destroy_plan, (fftwf_plan a0), (a0))                                                      \
    X(void, fftwf_execute, (const fftwf_plan a0), (a0))

namespace analysis {

namespace {

enum Function {
#define TALLOWICK_FFTW_INDEX(result, name, parameters, arguments) k_##name,
    TALLOWICK_FFTW_FUNCTIONS(TALLOWICK_FFTW_INDEX)
#undef TALLOWICK_FFTW_INDEX
};

// All of them are in the one library.
constexpr base::LibraryFunction kFunctions[] = {
#define TALLOWICK_FFTW_ENTRY(result, name, parameters, arguments) {0, #name},
    TALLOWICK_FFTW_FUNCTIONS(TALLOWICK_FFTW_ENTRY)
#undef TALLOWICK_FFTW_ENTRY
};

base::LazyLibraries& Fftw()
{
    // The single-precision library of the major version that <fftw3.h> belongs to.
    static base::LazyLibraries fftw("FFTW", {"libfftw3f.so.3"}, {std::begin(kFunctions), std::end(kFunctions)});
    return fftw;
}

}  // namespace

bool LoadFftw(std::string* error)
{
    return Fftw().Load(error);
}

bool UseFftwLibraryName(const std::string& soname)
{
    return Fftw().UseSonames({soname});
}

}  // namespace analysis

// The functions themselves, declared by <fftw3.h> above: a definition whose parameters or
// result differ from the header's does not compile.
#define TALLOWICK_FFTW_FORWARD(result, name, parameters, arguments)                          \
    extern "C" result name parameters                                                      \
    {                                                                                      \
        return reinterpret_cast<decltype(&name)>(analysis::Fftw().Function(analysis::k_##name)) arguments; \
    }
TALLOWICK_FFTW_FUNCTIONS(TALLOWICK_FFTW_FORWARD)
#undef TALLOWICK_FFTW_FORWARD
