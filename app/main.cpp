#include "platform/app/App.h"

int main(int argc, char** argv) { return tf::runApp(argc, argv); }
