// Found before the toolkit's own header when a rules file is compiled: the
// rules know no widget and draw nothing, so this header must not be reached.
#error "The rules are widget-free: they link Qt Core only. Put screen code in the game library."
