// Builds a help book from its sources, and checks the program's web pages.
//
//   helpbook book <name> <source folder> <output folder>
//   helpbook pages <folder>
//
// A book's source folder holds topics.tsv and the pages. Each line of
// topics.tsv is a topic: its number (or "-" for a topic no window asks
// for), its page (page.html or page.html#anchor), its title, the title of
// its parent ("-" at the top) and its index words separated by ";". Lines
// starting with "#" are comments. The contents list the topics in the
// order of the table, under their parents, each with its number; the index
// lists every topic under its title and each of its words. The output
// folder gets <name>.hhc, <name>.hhk, <name>.hhp (its [MAP] section names
// every numbered topic) and a copy of every page, ready to be zipped into
// <name>.htb.
//
// It fails, saying why, when a link of a page leads to no page or no
// anchor, a topic's page or anchor is missing, a page is no topic's page
// (the contents would not lead to it), a title is given twice, two topics
// open one section (the same page, or the same anchor of a page: the
// contents would list one section twice), a parent is unknown, or a topic
// that the program's help can ask for (the
// tables of app/HelpTopics.cpp and lessonbook/views/QELHelpTopics.cpp) has
// no page. "pages" checks the links of a folder of web pages alone.

#include "app/HelpTopics.h"
#include "lessonbook/views/QELHelpTopics.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct TTopic {
    int m_id = 0; // 0: none
    std::string m_page;
    std::string m_anchor;
    std::string m_title;
    std::string m_parent;
    std::vector<std::string> m_words;
};

int g_errors = 0;

void Error(const std::string& what)
{
    std::fprintf(stderr, "helpbook: %s\n", what.c_str());
    ++g_errors;
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Split(const std::string& line, char separator)
{
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, separator))
        fields.push_back(field);
    if (!line.empty() && line.back() == separator)
        fields.emplace_back();
    return fields;
}

std::string Trim(const std::string& text)
{
    const auto first = text.find_first_not_of(" \r");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \r") - first + 1);
}

// Text for an attribute value of the contents and index.
std::string Escape(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '"': out += "&quot;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c;
        }
    }
    return out;
}

std::vector<TTopic> ReadTopics(const fs::path& file)
{
    std::vector<TTopic> topics;
    std::ifstream in(file);
    if (!in) {
        Error("no topic table " + file.string());
        return topics;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (Trim(line).empty() || line[0] == '#')
            continue;
        const std::vector<std::string> fields = Split(line, '\t');
        if (fields.size() != 5) {
            Error(file.string() + ":" + std::to_string(number) + ": a topic has five fields separated by tabs");
            continue;
        }
        TTopic topic;
        const std::string id = Trim(fields[0]);
        if (id != "-") {
            try {
                topic.m_id = std::stoi(id);
            } catch (const std::exception&) {
                Error(file.string() + ":" + std::to_string(number) + ": no topic number: " + id);
                continue;
            }
        }
        const std::string page = Trim(fields[1]);
        const auto hash = page.find('#');
        topic.m_page = page.substr(0, hash);
        topic.m_anchor = hash == std::string::npos ? std::string() : page.substr(hash + 1);
        topic.m_title = Trim(fields[2]);
        topic.m_parent = Trim(fields[3]) == "-" ? std::string() : Trim(fields[3]);
        for (const std::string& word : Split(fields[4], ';'))
            if (!Trim(word).empty())
                topic.m_words.push_back(Trim(word));
        topics.push_back(std::move(topic));
    }
    return topics;
}

// The anchors a page defines (id= and name=).
std::set<std::string> AnchorsOf(const std::string& html)
{
    std::set<std::string> anchors;
    static const std::regex anchor(R"re(\b(?:id|name)\s*=\s*"([^"]*)")re", std::regex::icase);
    for (auto it = std::sregex_iterator(html.begin(), html.end(), anchor); it != std::sregex_iterator(); ++it)
        anchors.insert((*it)[1]);
    return anchors;
}

// Every href and src of every page of the folder leads to a file of the
// folder and, with an anchor, to an anchor of that file.
void CheckLinks(const fs::path& folder)
{
    std::map<std::string, std::string> pages;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".html")
            pages[entry.path().filename().string()] = ReadFile(entry.path());
    if (pages.empty())
        Error("no pages in " + folder.string());
    static const std::regex link(R"re(\b(?:href|src)\s*=\s*"([^"]*)")re", std::regex::icase);
    for (const auto& [name, html] : pages) {
        for (auto it = std::sregex_iterator(html.begin(), html.end(), link); it != std::sregex_iterator(); ++it) {
            const std::string target = (*it)[1];
            if (target.rfind("mailto:", 0) == 0 || target.find("://") != std::string::npos) {
                Error(name + ": a link out of the program folder: " + target);
                continue;
            }
            const auto hash = target.find('#');
            const std::string file = hash == 0 ? name : target.substr(0, hash);
            const std::string anchor = hash == std::string::npos ? std::string() : target.substr(hash + 1);
            if (file.find('/') != std::string::npos || !fs::is_regular_file(folder / file)) {
                Error(name + ": a dead link to " + target);
                continue;
            }
            if (!anchor.empty()) {
                const auto found = pages.find(file);
                if (found == pages.end() || AnchorsOf(found->second).count(anchor) == 0)
                    Error(name + ": a link to a missing anchor " + target);
            }
        }
    }
}

void WriteTree(std::ostream& out, const std::vector<TTopic>& topics, const std::string& parent, int depth)
{
    bool any = false;
    for (const TTopic& topic : topics) {
        if (topic.m_parent != parent)
            continue;
        if (!any)
            out << std::string(depth * 2, ' ') << "<ul>\n";
        any = true;
        const std::string indent((depth + 1) * 2, ' ');
        out << indent << "<li><object type=\"text/sitemap\">\n"
            << indent << "  <param name=\"Name\" value=\"" << Escape(topic.m_title) << "\">\n";
        if (topic.m_id != 0)
            out << indent << "  <param name=\"ID\" value=\"" << topic.m_id << "\">\n";
        out << indent << "  <param name=\"Local\" value=\""
            << Escape(topic.m_page + (topic.m_anchor.empty() ? "" : "#" + topic.m_anchor)) << "\">\n"
            << indent << "  </object>\n";
        WriteTree(out, topics, topic.m_title, depth + 1);
    }
    if (any)
        out << std::string(depth * 2, ' ') << "</ul>\n";
}

int BuildBook(const std::string& name, const fs::path& source, const fs::path& output)
{
    const std::vector<TTopic> topics = ReadTopics(source / "topics.tsv");
    if (topics.empty())
        Error("no topics in " + (source / "topics.tsv").string());
    CheckLinks(source);

    std::set<std::string> titles;
    std::map<int, const TTopic*> byId;
    std::map<std::string, const TTopic*> bySection;
    for (const TTopic& topic : topics) {
        if (!titles.insert(topic.m_title).second)
            Error("the title \"" + topic.m_title + "\" is given twice");
        const std::string section = topic.m_page + (topic.m_anchor.empty() ? "" : "#" + topic.m_anchor);
        if (const auto [first, added] = bySection.emplace(section, &topic); !added)
            Error("the topics \"" + first->second->m_title + "\" and \"" + topic.m_title + "\" open one section, " +
                  section);
        if (topic.m_id != 0 && !byId.emplace(topic.m_id, &topic).second)
            Error("the topic number " + std::to_string(topic.m_id) + " is given twice");
        if (!fs::is_regular_file(source / topic.m_page))
            Error("the topic \"" + topic.m_title + "\" has no page " + topic.m_page);
        else if (!topic.m_anchor.empty() && AnchorsOf(ReadFile(source / topic.m_page)).count(topic.m_anchor) == 0)
            Error("the topic \"" + topic.m_title + "\" has no anchor " + topic.m_page + "#" + topic.m_anchor);
        if (topic.m_words.empty())
            Error("the topic \"" + topic.m_title + "\" has no index words");
    }
    for (const TTopic& topic : topics)
        if (!topic.m_parent.empty() && titles.count(topic.m_parent) == 0)
            Error("the topic \"" + topic.m_title + "\" has an unknown parent \"" + topic.m_parent + "\"");
    // The contents lead to every page: each is the page of a topic.
    std::set<std::string> pagesOfTopics;
    for (const TTopic& topic : topics)
        pagesOfTopics.insert(topic.m_page);
    for (const auto& entry : fs::directory_iterator(source))
        if (entry.path().extension() == ".html" && pagesOfTopics.count(entry.path().filename().string()) == 0)
            Error("the page " + entry.path().filename().string() +
                  " is no topic's page: the contents do not lead to it");

    std::vector<int> asked;
    if (name == "drav")
        asked = NDravHelp::mTopicsAskedFor();
    else if (name == "qel")
        asked = NQELHelp::mTopicsAskedFor();
    else
        Error("no help table for the book " + name);
    for (int id : asked)
        if (byId.count(id) == 0)
            Error("the program asks for topic " + std::to_string(id) + " of " + name + ", which has no page");
    if (g_errors != 0)
        return 1;

    fs::create_directories(output);
    for (const auto& entry : fs::directory_iterator(output))
        if (entry.is_regular_file())
            fs::remove(entry.path());
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(source))
        if (entry.path().filename() != "topics.tsv") {
            fs::copy_file(entry.path(), output / entry.path().filename(), fs::copy_options::overwrite_existing);
            files.push_back(entry.path().filename().string());
        }
    std::sort(files.begin(), files.end());

    const std::string head = "<!DOCTYPE html>\n<html>\n<head>\n<meta http-equiv=\"Content-Type\" "
                             "content=\"text/html; charset=utf-8\">\n</head>\n<body>\n";
    {
        std::ofstream out(output / (name + ".hhc"));
        out << head << "<object type=\"text/site properties\">\n"
            << "  <param name=\"ImageType\" value=\"Folder\">\n</object>\n";
        WriteTree(out, topics, {}, 0);
        out << "</body>\n</html>\n";
    }
    {
        // Every topic under its title and its words, in alphabetical order.
        std::multimap<std::string, const TTopic*> entries;
        const auto key = [](std::string text) {
            std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
            return text;
        };
        for (const TTopic& topic : topics) {
            entries.emplace(key(topic.m_title) + '\x01' + topic.m_title, &topic);
            for (const std::string& word : topic.m_words)
                if (word != topic.m_title)
                    entries.emplace(key(word) + '\x01' + word, &topic);
        }
        std::ofstream out(output / (name + ".hhk"));
        out << head << "<ul>\n";
        for (const auto& [sortKey, topic] : entries) {
            const std::string word = sortKey.substr(sortKey.find('\x01') + 1);
            out << "  <li><object type=\"text/sitemap\">\n"
                << "    <param name=\"Name\" value=\"" << Escape(word) << "\">\n"
                << "    <param name=\"Local\" value=\""
                << Escape(topic->m_page + (topic->m_anchor.empty() ? "" : "#" + topic->m_anchor)) << "\">\n"
                << "    </object>\n";
        }
        out << "</ul>\n</body>\n</html>\n";
    }
    {
        std::ofstream out(output / (name + ".hhp"));
        out << "[OPTIONS]\n"
            << "Compatibility=1.1 or later\n"
            << "Contents file=" << name << ".hhc\n"
            << "Index file=" << name << ".hhk\n"
            << "Default topic=" << topics.front().m_page << "\n"
            << "Title=" << (name == "drav" ? "Dravell Help" : "QEL Help") << "\n"
            << "Charset=utf-8\n"
            << "Language=0x409 English (United States)\n\n[FILES]\n";
        for (const std::string& file : files)
            if (file.size() > 5 && file.substr(file.size() - 5) == ".html")
                out << file << "\n";
        out << "\n[MAP]\n";
        for (const auto& [id, topic] : byId)
            out << "#define IDH_" << id << " " << id << "\n";
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 4 && args[0] == "book")
        return BuildBook(args[1], args[2], args[3]);
    if (args.size() == 2 && args[0] == "pages") {
        CheckLinks(args[1]);
        return g_errors == 0 ? 0 : 1;
    }
    std::fprintf(stderr, "usage: helpbook book <name> <source folder> <output folder>\n"
                         "       helpbook pages <folder>\n");
    return 2;
}
