/*
 * Parses the command line, has one baker either bake everything into a folder or draw a contact
 * sheet, and finally prints the errors it gathered, which also decide the exit code.
 */
#include <fmt/format.h>
#include <glib.h>

#include <CLI/CLI.hpp>

#include "baker.h"

int main(int argc, char** argv) {
    std::string source = "assets", out;
    std::string cache = std::string(g_get_user_cache_dir()) + "/niuniu-bake";
    bake::Words contactSheet;

    CLI::App app("Bakes the game's pictures and sounds from their catalogues.");
    app.add_option("--source", source, "The folder of catalogues and templates")->capture_default_str();
    app.add_option("--cache", cache, "The store of baked files, shared between checkouts")
        ->capture_default_str();
    // Exactly one of the two actions must be given, so an empty contactSheet below means that
    // --out was.
    auto* action = app.add_option_group("Action")->require_option(1);
    action->add_option("--out", out, "Bake everything into this folder");
    action->add_option("--contact-sheet", contactSheet, "Draw the pictures of CATALOGUE into OUT.png")
        ->expected(2);
    // Returns from main at this point after --help or bad arguments.
    CLI11_PARSE(app, argc, argv);

    const bake::Catalogue catalogue(source);
    bake::Baker baker(catalogue, cache);
    if (!contactSheet.empty()) {
        baker.writeContactSheet(contactSheet[0], contactSheet[1]);
    } else if (const int written = baker.bakeInto(out)) {
        fmt::print("Baked {} of the assets\n", written);
    }
    for (const auto& error : baker.errors()) fmt::print(stderr, "{}\n", error);
    return baker.errors().empty() ? 0 : 1;
}
