#include "platform/render/SpriteRenderer.h"

#include "platform/render/EnabledList.h"

namespace holdout {

void SpriteRenderer::OnEnable() { EnabledList<SpriteRenderer>::Add(this); }
void SpriteRenderer::OnDisable() { EnabledList<SpriteRenderer>::Remove(this); }

}  // namespace holdout
