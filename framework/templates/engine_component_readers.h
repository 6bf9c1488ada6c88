#pragma once
// Template readers for the engine's own component classes.

namespace framework {

/** Registers every engine component class with ComponentRegistry (called once by the registry). */
void RegisterEngineComponentReaders();

}  // namespace framework
