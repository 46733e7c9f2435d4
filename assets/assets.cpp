// The pictures live in the compiled-in resource file of this library.
