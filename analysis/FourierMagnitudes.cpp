/*
 * Wraps one FFTW real-to-complex plan with its own input and output buffers: callers fill input(),
 * then Magnitudes runs the plan and turns the size/2 + 1 complex bins into magnitudes. Plans are
 * made and destroyed under one process-wide mutex.
 */
#include "analysis/FourierMagnitudes.h"

#include <cmath>
#include <mutex>
#include <new>

namespace analysis {

namespace {

std::mutex& PlannerMutex()
{
    static std::mutex mutex;
    return mutex;
}

}  // namespace

FourierMagnitudes::FourierMagnitudes(int size)
    : size_(size),
      in_(static_cast<float*>(fftwf_malloc(sizeof(float) * std::size_t(size)))),
      out_(fftwf_malloc(sizeof(fftwf_complex) * std::size_t(size / 2 + 1)))
{
    // A null buffer from fftwf_malloc becomes bad_alloc before any plan is made.
    if (!in_ || !out_)
        throw std::bad_alloc();
    std::lock_guard<std::mutex> lock(PlannerMutex());
    plan_ = fftwf_plan_dft_r2c_1d(size, in_.get(), static_cast<fftwf_complex*>(out_.get()), FFTW_ESTIMATE);
    if (!plan_)
        throw std::bad_alloc();
}

FourierMagnitudes::~FourierMagnitudes()
{
    std::lock_guard<std::mutex> lock(PlannerMutex());
    fftwf_destroy_plan(plan_);
}

void FourierMagnitudes::Magnitudes(std::vector<float>& mags)
{
    fftwf_execute(plan_);
    const auto* out = static_cast<const fftwf_complex*>(out_.get());
    mags.resize(std::size_t(size_ / 2 + 1));
    for (std::size_t k = 0; k < mags.size(); ++k)
        mags[k] = std::sqrt(out[k][0] * out[k][0] + out[k][1] * out[k][1]);
}

}  // namespace analysis
