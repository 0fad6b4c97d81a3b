/*
 * Runs the sampler application: it sets up, runs until it ends, then shuts down.
 */
#include "tools/sampler/SamplerApp.h"

int main() {
  Zestral::SamplerApp app;
  app.Init();
  app.Start();
  app.Shutdown();
  return 0;
}
