#pragma once
// The parts of a running level scene that a save reads and a resumed level sets.

namespace holdout {

class WaveSpawner;

// The wave spawner on the level's object "Spawner", or null.
WaveSpawner* FindSpawner();

}  // namespace holdout
