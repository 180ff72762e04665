#pragma once
// The game's own small rating dialog ("RatingCanvas"), made in whichever scene is showing when
// the review prompt asks for it: Rate goes to the store page through the services hub, Later
// closes it.

namespace holdout {

// False when no scene is showing.
bool ShowRatingDialog();

}  // namespace holdout
