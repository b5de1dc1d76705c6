#pragma once

#include <QSet>
#include <QString>
#include <memory>
#include <vector>

namespace cargabal {

// The lines of one load file, built in memory and saved in one piece at the end of a run.
class ListaLinhas {
 public:
  void adicionar(QString linha) { m_linhas.push_back(std::move(linha)); }

  // The duplicate-line rule: the line is appended only if no line already added through this
  // method equals it without regard to letter case; the first occurrence keeps its place.
  // A hash set of case-folded lines keeps the rule linear in the size of the load.
  bool adicionarSemRepetir(QString linha);

  // Moves the lines of `inicio` in front of this list's lines (and into its duplicate set).
  void inserirNoInicio(ListaLinhas&& inicio);

  const std::vector<QString>& linhas() const { return m_linhas; }
  int tamanho() const { return static_cast<int>(m_linhas.size()); }
  bool vazia() const { return m_linhas.empty(); }

 private:
  std::vector<QString> m_linhas;
  QSet<QString> m_dobradas;  // case-folded lines added under the duplicate-line rule
};

}  // namespace cargabal
