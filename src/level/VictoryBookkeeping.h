#pragma once
// What winning a level writes to the profile: the level's stars (the best difficulty won), the
// star total, the next level unlocked, the win counter and the coins the score earns.

namespace holdout {

// Coins a score earns on a grade: score / 36 on Easy, / 28 on Medium, / 20 on Hard; 0 otherwise.
int CoinsForScore(int score, int grade);

// Books a win of level index `level` (0 to 19) on `grade` with `score`; returns the coins paid.
int BookVictory(int level, int grade, int score);

}  // namespace holdout
