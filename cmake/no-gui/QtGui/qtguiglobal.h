// Placed first on the include path of the toolkit-free layers: every Qt Gui and
// Widgets header includes this one, so such an include fails to compile there.
#error "A core layer must not include Qt Gui or Qt Widgets headers; only gui/ may."
