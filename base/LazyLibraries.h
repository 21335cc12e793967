#pragma once
// A set of shared libraries opened, and their functions found, when first needed rather
// than when the program starts. The first load is made once, from whichever thread asks
// first; its outcome, success or the loader's reason for failing, stands for the rest of
// the process.
#include <atomic>
#include <mutex>
#include <string>
#include <vector>

namespace base {

// A function to find, and the library that holds it: its place among the sonames.
struct LibraryFunction {
    int library;
    const char* name;
};

class LazyLibraries {
public:
    // what names the libraries in the message of a call that cannot be made ("FFTW").
    // afterLoad, if given, runs once, under the load's lock, right after the first load
    // succeeds.
    LazyLibraries(std::string what, std::vector<std::string> sonames, std::vector<LibraryFunction> functions,
                  void (*afterLoad)() = nullptr);
    LazyLibraries(const LazyLibraries&) = delete;
    LazyLibraries& operator=(const LazyLibraries&) = delete;

    // Opens the libraries in order, then finds every function in order, the first time it
    // is called. True once loaded; otherwise false, with the reason in *error, and every
    // later call fails the same way.
    bool Load(std::string* error = nullptr);

    // True once Load has succeeded.
    bool Loaded() const;

    // Other sonames for the first load. False (and nothing changes) once a load has been
    // tried.
    bool UseSonames(std::vector<std::string> sonames);

    // The address of functions[index], loading first if nothing has yet; a load that
    // fails ends the program with a one-line message, as a call that cannot be made.
    void* Function(int index);

private:
    // Opens and finds everything; the loader's reason when something is missing. The
    // libraries stay open for the life of the process.
    std::string Open();

    const std::string what_;
    const std::vector<LibraryFunction> functions_;
    void (*const afterLoad_)();

    std::mutex mutex_;
    bool tried_ = false;
    std::string error_;
    std::vector<std::string> sonames_;
    // Written before loaded_ is set, and read only after it is seen set.
    std::vector<void*> addresses_;
    std::atomic<bool> loaded_{false};
};

}  // namespace base
