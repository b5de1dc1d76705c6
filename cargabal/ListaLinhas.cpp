#include "cargabal/ListaLinhas.h"

namespace cargabal {

bool ListaLinhas::adicionarSemRepetir(QString linha) {
  QString dobrada = linha.toCaseFolded();
  if (m_dobradas.contains(dobrada)) return false;
  m_dobradas.insert(std::move(dobrada));
  m_linhas.push_back(std::move(linha));
  return true;
}

void ListaLinhas::inserirNoInicio(ListaLinhas&& inicio) {
  if (inicio.m_linhas.empty()) return;
  inicio.m_linhas.insert(inicio.m_linhas.end(), std::make_move_iterator(m_linhas.begin()),
                         std::make_move_iterator(m_linhas.end()));
  m_linhas = std::move(inicio.m_linhas);
  m_dobradas.unite(inicio.m_dobradas);
}

}  // namespace cargabal
