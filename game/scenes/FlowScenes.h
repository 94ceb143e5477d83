#pragma once
// The builders of the chain's own screens (Screens.cpp registers them).

namespace ng {

class Scene;

void BuildConsentScene(Scene& scene);
void BuildIntroScene(Scene& scene);
void BuildOutroScene(Scene& scene);
void BuildMenuLoaderScene(Scene& scene);
void BuildLoadingScene(Scene& scene);
void BuildPostGameAdScene(Scene& scene);

} // namespace ng
