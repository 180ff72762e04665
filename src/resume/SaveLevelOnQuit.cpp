/*
 * Passes shutdown to the running level's saver; without one, nothing is saved.
 */
#include "resume/SaveLevelOnQuit.h"

#include "resume/LevelSaver.h"

namespace holdout {

void SaveLevelOnQuit::OnShutdown() {
    if (LevelSaver* saver = LevelSaver::instance()) saver->SaveForQuit();
}

}  // namespace holdout
