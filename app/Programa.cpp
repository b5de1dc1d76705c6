/*
 * Creates the program's objects in start-up order: application setup, the main window, the
 * connection module from the executable's folders, then the repository handed to the window. The
 * first database check runs inside a try.
 */
#include "app/Programa.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <exception>

#include "app/Mensagens.h"
#include "app/Traducao.h"
#include "app/U_CorvanCargaBal.h"
#include "data/RepositorioProdutos.h"
#include "data/TDm.h"
#include "data/TSQLConnection.h"
#include "instalacao/Instalacao.h"

void IniciarAplicacao() {
  QCoreApplication::setApplicationName(TituloAplicacao());
  InstalarTraducaoQt();
}

Programa::Programa(Mensagens& mensagens, const QString& caminhoExecutavel) {
  IniciarAplicacao();
  m_F_CorvanCArgaBal = std::make_unique<TF_CorvanCArgaBal>(mensagens, caminhoExecutavel);
  m_Dm = std::make_unique<TDm>(PastasDoExecutavel(QFileInfo(caminhoExecutavel).absolutePath()).conexao);
  m_repositorio = std::make_unique<RepositorioProdutos>(m_Dm->MyDB());
  m_F_CorvanCArgaBal->AssociarRepositorio(m_repositorio.get());
  try {
    // The product lists are fetched when a filter mode asks for them, not at every start.
    m_repositorio->VerificarProdutos();
  } catch (const std::exception& e) {
    // On failure the error box shows the operator text and only the next-load line is refreshed;
    // the saved settings row is not read.
    mensagens.erro(TextoDoErro(e));
    m_F_CorvanCArgaBal->MostrarProximaCarga();
    return;
  }
  m_F_CorvanCArgaBal->AtualizarConfiguracaoSalva();
}

Programa::~Programa() = default;
