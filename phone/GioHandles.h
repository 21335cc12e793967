#pragma once
// Owning handles for the GLib and GIO values the cable code holds: each frees its value
// the way GLib asks (g_object_unref, g_error_free, g_free) when it goes out of scope, so
// an early return on an error leaks nothing. Used only inside phone/.
#include <gio/gio.h>

#include <string>
#include <utility>

namespace phone::gio {

// A GObject reference (GFile, GFileInfo, GCancellable, ...), released once.
template <typename T>
class Ref {
public:
    Ref() = default;
    explicit Ref(T* object) : object_(object) {}
    ~Ref() { reset(); }
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    Ref& operator=(Ref&& other) noexcept
    {
        if (this != &other) {
            reset();
            object_ = std::exchange(other.object_, nullptr);
        }
        return *this;
    }
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    T* get() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }
    void reset(T* object = nullptr)
    {
        if (object_)
            g_object_unref(object_);
        object_ = object;
    }

private:
    T* object_ = nullptr;
};

// A GError that an operation may set through out().
class Error {
public:
    Error() = default;
    ~Error() { clear(); }
    Error(const Error&) = delete;
    Error& operator=(const Error&) = delete;

    GError** out()
    {
        clear();
        return &error_;
    }
    const GError* get() const { return error_; }
    explicit operator bool() const { return error_ != nullptr; }
    bool Is(GIOErrorEnum code) const { return g_error_matches(error_, G_IO_ERROR, code); }
    std::string Message() const { return error_ ? error_->message : std::string(); }
    void clear()
    {
        if (error_)
            g_error_free(error_);
        error_ = nullptr;
    }

private:
    GError* error_ = nullptr;
};

// A string GLib allocated (g_file_get_uri, g_file_get_path, ...), as a std::string;
// empty for NULL.
inline std::string TakeString(char* text)
{
    std::string result = text ? text : "";
    g_free(text);
    return result;
}

}  // namespace phone::gio
