#pragma once
// The store-review prompt, as game code reaches it. Until a back end is installed, a stand-in
// only counts the requests.

namespace holdout {

class ReviewPrompt {
public:
    virtual ~ReviewPrompt() = default;

    static ReviewPrompt& Current();
    // Null puts the stand-in back. The caller keeps `prompt` alive while installed.
    static void Install(ReviewPrompt* prompt);

    // May show the prompt; the back end decides whether it is the moment.
    virtual void RequestReview() = 0;
};

class StandInReviewPrompt final : public ReviewPrompt {
public:
    static StandInReviewPrompt& Shared();
    void RequestReview() override { ++requests_; }
    int requests() const { return requests_; }
    void Clear() { requests_ = 0; }

private:
    int requests_ = 0;
};

}  // namespace holdout
