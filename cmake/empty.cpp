// The shared library is assembled from the static core archives linked in whole.
