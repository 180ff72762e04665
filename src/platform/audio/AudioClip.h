#pragma once
// A sound the game can play: its name (the file's name without folder or extension) and its
// length in seconds at pitch 1. A back end that decodes sound data derives from it to keep that
// data with the clip.

#include <string>

namespace holdout {

class AudioClip {
public:
    AudioClip(std::string name, float length) : name_(std::move(name)), length_(length) {}
    virtual ~AudioClip() = default;
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    float length() const { return length_; }

private:
    std::string name_;
    float length_;
};

}  // namespace holdout
