#pragma once

// The framework's configuration records and popup templates.
void RegisterFrameworkResources();

// The framework's root, managers and popup canvas. Made once a run, on nodes that outlive every scene.
void CreateFrameworkObjects();
